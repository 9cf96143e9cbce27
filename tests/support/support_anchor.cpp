// Keeps the test support library non-empty.
namespace m9tx { int testSupportAnchor = 0; }
