#ifndef LATEBUILD_H
#define LATEBUILD_H

class QWidget;

// A piece of the window built after the window itself, while the window
// waits or on first use, must come out as it would have with the window. The
// window is built before any catalogue is installed, so every text its pieces
// set while they are built is the text as written; the language changes come
// afterwards. While a LateBuild lives, every translation gives the text as
// written (the catalogue is left alone: installing it again would re-text
// every window); catchUp then hands the new piece the language change it
// missed, so that the texts made in code follow the current language.
class LateBuild
{
public:
    // active false: translations are left as they are.
    explicit LateBuild(bool active = true);
    ~LateBuild();
    LateBuild(const LateBuild &) = delete;
    LateBuild &operator=(const LateBuild &) = delete;

    // Sends piece (and so its children) a language change when its host has
    // seen one; nothing otherwise.
    static void catchUp(QWidget *piece, bool hostSawLanguageChange);

private:
    bool m_active;
};

#endif // LATEBUILD_H
