#ifndef FILLING_H
#define FILLING_H

// Holds a page's ready state off for its lifetime. While a page fills its own
// widgets from the store (a load, a refresh, a mixer push, a language change)
// its slots take no widget's move for an edit of the operator's: nothing is
// stored or sent. Brackets nest: the page is ready again when the outermost
// one ends.
class Filling
{
public:
    explicit Filling(int &depth) : m_depth(depth) { ++m_depth; }
    ~Filling() { --m_depth; }
    Filling(const Filling &) = delete;
    Filling &operator=(const Filling &) = delete;

private:
    int &m_depth;
};

#endif // FILLING_H
