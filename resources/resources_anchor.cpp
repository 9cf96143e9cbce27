// Keeps the resource library non-empty before any image or catalogue exists.
namespace m9tx { int resourcesAnchor = 0; }
