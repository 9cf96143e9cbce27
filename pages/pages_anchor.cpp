// Keeps this layer's library non-empty while it grows.
namespace m9tx { int pagesAnchor = 0; }
