/*
 * Asks for one whole number, a size in MB or a time in minutes, and ties the Ok button to it. The
 * constructor fills the field before connecting it and disables Ok at the end of the layout, so
 * the preset value alone cannot be accepted. From then on slotRefreshOkButton() decides at each
 * text change, and the caller reads the number with customData().
 */
#include "kaprofilecustomsplitdialog.h"

#include "dialogparts_p.h"
#include "kasplitvalidator_p.h"

#include <kafc/kawidgethelper.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace {

// A plain cast would wrap 3000000000 to -1294967296; clamping gives 2147483647 and so keeps the
// order of the limits.
int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

class KaProfileCustomSplitDialogPrivate
{
public:
    QLineEdit *input = nullptr;
    QPushButton *ok = nullptr;
};

KaProfileCustomSplitDialog::KaProfileCustomSplitDialog(KAPCDDIALOG_TYPE type, qint64 value, qint64 minValue,
                                                       qint64 maxValue, QWidget *parent)
    : KaDialog(parent, Qt::MSWindowsFixedSizeDialogHint)
    , d(std::make_unique<KaProfileCustomSplitDialogPrivate>())
{
    widgetHelper()->enableRestoreFrameGeometry(false, false, false);

    auto *prompt = new QLabel;
    auto *unit = new QLabel;
    d->input = new QLineEdit(QString::number(value));
    d->input->setAlignment(Qt::AlignRight);
    d->input->setValidator(new KaSplitValidator(clampToInt(minValue), clampToInt(maxValue), this));
    // The slot uses the Ok button, which is created further down, so the text must not change
    // before then.
    connect(d->input, &QLineEdit::textChanged, this, &KaProfileCustomSplitDialog::slotRefreshOkButton);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(2, 0, 2, 0);
    grid->addWidget(prompt, 0, 0, 1, 2);
    grid->addWidget(d->input, 1, 0);
    grid->addWidget(unit, 1, 1);
    d->ok = layOutWithOkAndCancel(this, grid);
    d->ok->setEnabled(false);

    if (type == KAPCD_SPLIT_SIZE) {
        widgetHelper()->setAllWindowTitle(tr("Customize Split Size"));
        prompt->setText(tr("Please enter split size:"));
        unit->setText(QStringLiteral("MB"));
    } else if (type == KAPCD_SPLIT_TIME) {
        widgetHelper()->setAllWindowTitle(tr("Customize Split Time"));
        prompt->setText(tr("Please enter split time length:"));
        unit->setText(tr("Minute(s)"));
    }
    resize(250, 90);
}

KaProfileCustomSplitDialog::~KaProfileCustomSplitDialog()
{
    // The field fixes its text up when the base class hides it.
    d->input->disconnect(this);
}

qint64 KaProfileCustomSplitDialog::customData() const
{
    return d->input->text().toLongLong();
}

void KaProfileCustomSplitDialog::slotRefreshOkButton(const QString &text)
{
    // Empty or unreadable text parses as 0, so one test covers it along with a real zero. Typing
    // the first value back in leaves Ok enabled.
    d->ok->setEnabled(text.toLongLong() != 0);
}
