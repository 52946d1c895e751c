/*
 * Solves for the video bitrate that fills a chosen file size over a fixed duration once the audio
 * has taken its share. The constructor shows the caller's numbers and connects the signals last,
 * so filling the fields starts no calculation. Each later change of size or audio runs
 * calculateVideoBitrate(), which feeds the inputs to videoKbpsFor() and shows either the result or
 * a message. The result is kept only as the text of the read-only field, from which
 * videoBitrateInKBPS() parses it.
 */
#include "kambitratecalc.h"

#include "dialogparts_p.h"

#include <kafc/kawidgethelper.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTextBrowser>
#include <QTime>

#include <optional>

namespace {

constexpr int FileSizesMB[] = {200, 640, 700, 800, 1400, 4300};
constexpr int AudioBitratesKbps[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr qint64 MinVideoKbps = 1;
constexpr qint64 MaxVideoKbps = 999998;
constexpr qint64 SecondsPerDay = 24 * 60 * 60;

std::optional<qint64> videoKbpsFor(int fileSizeMB, qint64 seconds, int audioKbps)
{
    // Dividing by zero would give infinity, which has no defined conversion to an integer.
    if (seconds == 0)
        return std::nullopt;
    // Megabytes per second become kilobits per second: 700 MB over 5600 s is 0.125 * 8192 = 1024
    // kbps, and 128 kbps of audio leaves 896 for the video.
    const double totalKbps = double(fileSizeMB) / double(seconds) * 1024.0 * 8.0;
    const qint64 videoKbps = qint64(totalKbps) - audioKbps;
    // The lower bound also catches audio that alone exceeds the size: 200 MB over 7200 s allows
    // 227 kbps, and 256 kbps of audio would leave -29.
    if (videoKbps < MinVideoKbps || videoKbps > MaxVideoKbps)
        return std::nullopt;
    return videoKbps;
}

QString durationText(qint64 seconds)
{
    // QTime wraps at midnight, so 90000 s would read as 01:00:00; such a duration is left blank
    // instead.
    if (seconds < 0 || seconds >= SecondsPerDay)
        return {};
    return QTime(0, 0).addSecs(int(seconds)).toString(u"hh:mm:ss");
}

QLineEdit *createReadOnlyField(const QString &text)
{
    auto *field = new QLineEdit(text);
    field->setReadOnly(true);
    return field;
}

/// Starts on @p current, or on the first entry when that is not among @p numbers.
template <size_t N>
QComboBox *createNumberList(const int (&numbers)[N], qint64 current)
{
    auto *list = new QComboBox;
    for (const int number : numbers)
        list->addItem(QString::number(number));
    list->setCurrentText(QString::number(current));
    return list;
}

QComboBox *createFileSizeList(qint64 fileSizeMB)
{
    QComboBox *list = createNumberList(FileSizesMB, fileSizeMB);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // The default completer would finish a typed 7 as 700 while the user is still typing.
    list->setCompleter(nullptr);
    // Ten digits can exceed an int. toInt() then yields 0, which calculateVideoBitrate() reports
    // as out of range.
    list->setValidator(new QRegularExpressionValidator(QRegularExpression("[1-9][0-9]{0,9}"), list));
    // A size such as 650 is not in the list, which then stands on 200, so the text is set
    // separately once the list is editable.
    list->setEditText(QString::number(fileSizeMB));
    return list;
}

void addRow(QGridLayout *grid, int row, const QString &label, QWidget *field, const QString &unit = {})
{
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit), row, 2);
}

} // namespace

class KamBitrateCalcPrivate
{
public:
    // Whole seconds: a duration under 1000 ms counts as 0 and never gives a result.
    qint64 seconds = 0;
    QComboBox *fileSize = nullptr;
    QComboBox *audioBitrate = nullptr;
    QLineEdit *videoBitrate = nullptr;
    QTextBrowser *message = nullptr;
    QPushButton *ok = nullptr;
};

KamBitrateCalc::KamBitrateCalc(QWidget *parent, qint64 durationMs, qint64 fileSizeMB, int audioKbps,
                               int videoKbps)
    : KaDialog(parent, Qt::MSWindowsFixedSizeDialogHint)
    , d(std::make_unique<KamBitrateCalcPrivate>())
{
    widgetHelper()->enableRestoreFrameGeometry(true, false, false);

    d->seconds = durationMs / 1000;
    d->fileSize = createFileSizeList(fileSizeMB);
    d->audioBitrate = createNumberList(AudioBitratesKbps, audioKbps);
    // The disabled state doubles as the mark for "no audio": calculateVideoBitrate() then counts 0
    // kbps, not the entry that the list still shows.
    d->audioBitrate->setEnabled(audioKbps != 0);
    d->videoBitrate = createReadOnlyField(QString::number(videoKbps));
    d->message = new QTextBrowser;
    d->message->setObjectName(QStringLiteral("rk_bc_tips"));

    auto *grid = new QGridLayout;
    addRow(grid, 0, tr("Duration:"), createReadOnlyField(durationText(d->seconds)));
    addRow(grid, 1, tr("File Size:"), d->fileSize, QStringLiteral("MB"));
    addRow(grid, 2, tr("Audio Bitrate:"), d->audioBitrate, QStringLiteral("kbps"));
    addRow(grid, 3, tr("Video Bitrate:"), d->videoBitrate, tr("kbps"));
    grid->addWidget(d->message, 4, 0, 3, 3);
    grid->setColumnStretch(1, 1);
    d->ok = layOutWithOkAndCancel(this, grid);

    connect(d->audioBitrate, &QComboBox::currentIndexChanged, this, &KamBitrateCalc::calculateVideoBitrate);
    connect(d->fileSize, &QComboBox::currentIndexChanged, this, &KamBitrateCalc::calculateVideoBitrate);
    // Picking an entry can fire this signal as well as the one above. The slot works from the
    // current fields alone, so a repeat gives the same result.
    connect(d->fileSize, &QComboBox::editTextChanged, this, &KamBitrateCalc::calculateVideoBitrate);

    widgetHelper()->setAllWindowTitle(tr("Bitrate Calculator"));
    setMinimumSize(320, 290);
    setMaximumSize(320, 300);
}

KamBitrateCalc::~KamBitrateCalc()
{
    // The editable list commits its text when the base class hides it.
    d->fileSize->disconnect(this);
}

int KamBitrateCalc::audioBitrateInKBPS() const
{
    return d->audioBitrate->currentText().toInt();
}

int KamBitrateCalc::videoBitrateInKBPS() const
{
    return d->videoBitrate->text().toInt();
}

void KamBitrateCalc::calculateVideoBitrate()
{
    const QString fileSize = d->fileSize->currentText();
    const int audioKbps = d->audioBitrate->isEnabled() ? audioBitrateInKBPS() : 0;
    const std::optional<qint64> videoKbps = videoKbpsFor(fileSize.toInt(), d->seconds, audioKbps);

    if (videoKbps) {
        d->videoBitrate->setText(QString::number(*videoKbps));
        d->message->clear();
    } else {
        // Both "-" and the empty text parse as 0, which is how videoBitrateInKBPS() reports that
        // there is no result.
        d->videoBitrate->setText(fileSize.isEmpty() ? QStringLiteral("-") : QString());
        d->message->setHtml("<font color=red>"
                            + tr("The Video Bitrate is out of normal range, please adjust the file size.")
                            + "</font>");
    }
    d->ok->setEnabled(videoKbps.has_value());
}
