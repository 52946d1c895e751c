#pragma once

#include <kafc/kadialog.h>
#include <kamprofile_export.h>

#include <memory>

class KaProfileCustomSplitDialogPrivate;

/// Asks for the size or the length at which the output is split.
///
/// The host runs it in answer to KaProfilePropertyWidget::asyncShowSplitDialog().
class KAMPROFILE_EXPORT KaProfileCustomSplitDialog : public KaDialog
{
    Q_OBJECT
public:
    enum KAPCDDIALOG_TYPE : int {
        KAPCD_SPLIT_SIZE = 0, ///< In MB.
        KAPCD_SPLIT_TIME = 1, ///< In minutes.
    };

    /// Shows @p value. Ok stays disabled until the user has changed it, and while it is 0.
    KaProfileCustomSplitDialog(KAPCDDIALOG_TYPE type, qint64 value, qint64 minValue, qint64 maxValue,
                               QWidget *parent = nullptr);
    ~KaProfileCustomSplitDialog() override;

    /// The number entered; 0 when there is none. It may lie below the range.
    qint64 customData() const;

protected Q_SLOTS:
    void slotRefreshOkButton(const QString &text);

private:
    const std::unique_ptr<KaProfileCustomSplitDialogPrivate> d;
};
