// Keeps this layer's library non-empty while it grows.
namespace m9tx { int communicationAnchor = 0; }
