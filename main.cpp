#include "qsingleapplication.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    QSingleApplication app(argc, argv);
    // Another instance took the argument and comes to the front.
    if (app.isRunning())
        return 0;
    return runMainWindow(app);
}
