// Stands for an earlier run of the application: stores two settings in the given data folder and exits
// without ever having run an event loop.

#include <kafc/kaenvironment.h>
#include <kafc/kapref.h>

#include <QCoreApplication>
#include <QScopeGuard>

int main(int, char **argv)
{
    KaEnvironment environment;
    environment.dataDir = QString::fromLocal8Bit(argv[1]);
    environment.install();

    const auto late = qScopeGuard([] {
        if (qEnvironmentVariableIsSet("WRITE_AFTER_APPLICATION"))
            KaPref::setValue("late", 7, false);
    });
    int argc = 1;
    const QCoreApplication application(argc, argv);
    KaPref::setValue("recent", QStringLiteral("a|b, ü"), false);
    return 0;
}
