/*
 * Asks for a profile name and keeps the answer for the caller. The constructor proposes a name,
 * each edit decides whether OK is available, and okAccept() checks the entry against the names in
 * KaProfileManager before the dialog closes. After acceptance the caller reads newName() and
 * isOverride().
 */
#include "kaprofilenamedialog.h"

#include <kafc/kamessagebox.h>
#include <kafc/kawidgethelper.h>
#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/profilekeys_p.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Counts up from 1 until the candidate is neither a custom nor a preset name: with "Film(1)"
// taken, "Film" gives "Film(2)". The number is always added, even when the base name itself is
// free. The two-argument arg() fills both places in one pass, so a "%2" inside the base name stays
// as it is.
QString _getAvailabelFileName(const QString &baseName)
{
    KaProfileManager *store = KaProfileManager::instance();
    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("%1(%2)").arg(baseName, QString::number(number));
        if (!store->isCustomProfileName(name) && !store->isPresetProfileName(name))
            return name;
    }
}

} // namespace

class KaProfileNameDialogPrivate
{
public:
    KaProfileNameDialog::KAPDIALOG_TYPE type = KaProfileNameDialog::KAP_SAVE_AS;
    QString currentName;
    QLineEdit *name = nullptr;
    QDialogButtonBox *buttons = nullptr;
    bool replace = false;
};

KaProfileNameDialog::KaProfileNameDialog(KAPDIALOG_TYPE type, const QString &url, QWidget *parent)
    : KaDialog(parent, Qt::MSWindowsFixedSizeDialogHint)
    , d(std::make_unique<KaProfileNameDialogPrivate>())
{
    KaProfileManager *store = KaProfileManager::instance();
    d->type = type;
    d->currentName = store->templateName(url);
    setSizingEnabled(false);
    widgetHelper()->enableRestoreFrameGeometry(false, false, false);

    d->name = new QLineEdit;
    d->name->setMaxLength(128);
    d->name->setAlignment(Qt::AlignLeft);
    d->buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    d->buttons->setObjectName(QStringLiteral("okcancelbutton"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(new QLabel(tr("Please enter name:")));
    layout->addWidget(d->name);
    layout->addWidget(d->buttons);

    connect(d->buttons, &QDialogButtonBox::accepted, this, &KaProfileNameDialog::okAccept);
    connect(d->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected before the setText() calls below, so that the proposed name also goes through
    // slotRefreshOkButton().
    connect(d->name, &QLineEdit::textChanged, this, &KaProfileNameDialog::slotRefreshOkButton);

    if (type == KAP_SAVE_AS) {
        widgetHelper()->setAllWindowTitle(tr("Save Profile As"));
        d->name->setText(
            _getAvailabelFileName(d->currentName + FullNameSeparator + store->templateFullName(url)));
    } else if (type == KAP_RENAME) {
        widgetHelper()->setAllWindowTitle(tr("Rename Profile"));
        d->name->setText(_getAvailabelFileName(d->currentName));
    }
    // setText() leaves the cursor at the end, which would scroll a long name so that its beginning
    // is hidden.
    d->name->setCursorPosition(0);
    setMinimumWidth(240);
}

KaProfileNameDialog::~KaProfileNameDialog() = default;

QString KaProfileNameDialog::newName() const
{
    return d->name->text().trimmed();
}

bool KaProfileNameDialog::isOverride() const
{
    return d->replace;
}

void KaProfileNameDialog::updateUiState()
{
    d->name->setEnabled(true);
}

void KaProfileNameDialog::slotRefreshOkButton(const QString &text)
{
    // A rename to the present name has to be stopped here: okAccept() would find the profile's own
    // name among the custom ones and ask whether to replace it.
    const bool unchanged = d->type == KAP_RENAME && text.trimmed() == d->currentName;
    d->buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty() && !unchanged);
}

void KaProfileNameDialog::okAccept()
{
    KaProfileManager *store = KaProfileManager::instance();
    const QString name = newName();

    // Both refusals return without closing the dialog and select the text, so that typing replaces
    // the rejected name.
    if (store->isPresetProfileName(name)) {
        KaMessageBox::info(tr("You cannot use the default profile name, please choose another."), QString(),
                           this, true);
        d->name->selectAll();
        return;
    }
    if (store->isCustomProfileName(name)) {
        const auto answer =
            KaMessageBox::question(tr("The profile already exists. Do you want to replace it?"), QString(),
                                   QMessageBox::Yes | QMessageBox::No, nullptr, QMessageBox::No, true);
        if (answer != QMessageBox::Yes) {
            d->name->selectAll();
            return;
        }
        // Set only on the path that goes straight on to accept(); after a "No" isOverride() still
        // gives false.
        d->replace = true;
    }
    accept();
}
