#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace TestSupport {

/// A file or folder of the source tree, such as "tests/store/fixtures".
QString sourcePath(const QString &relativePath);

/// Gives the foundation a new, empty data folder: no settings, no custom profiles. Returns its path.
QString useFreshDataDir();

/// The file's content; empty when it cannot be read.
QByteArray readFile(const QString &path);
/// Writes a file, and the folders above it. Failing to is fatal.
void writeFile(const QString &path, const QByteArray &content);

/// What the trace log has gained since the last call.
QString takeTraceLog();

/// Runs what deleteLater() has put off; processEvents() does not.
void runDeferredDeletes();

/// Calls @p action with the next modal dialog, from inside that dialog's event loop.
void onNextModal(std::function<void(QWidget *)> action);

/// Runs a test off screen, in English, over the example host's profiles and skin, and with its home, data and
/// temporary folders in a sandbox that is removed afterwards.
int run(int argc, char **argv, const std::function<std::unique_ptr<QObject>()> &createTest);

} // namespace TestSupport

#define KAM_TEST_MAIN(TestClass)                                                                             \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        return TestSupport::run(argc, argv, [] { return std::make_unique<TestClass>(); });                   \
    }
