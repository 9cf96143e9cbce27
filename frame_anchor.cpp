// Keeps the frame library non-empty while it grows.
namespace m9tx { int frameAnchor = 0; }
