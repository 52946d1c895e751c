#pragma once

#include <kafc/kadialog.h>
#include <kamprofile_export.h>

#include <memory>

class KamBitrateCalcPrivate;

/// Works out the video bitrate at which a conversion reaches a chosen file size.
///
/// The host runs it in answer to KaProfilePropertyWidget::asyncShowBitCalcDialog().
class KAMPROFILE_EXPORT KamBitrateCalc : public KaDialog
{
    Q_OBJECT
public:
    /// Shows @p videoKbps as it is until the user changes something. An @p audioKbps of 0 means no audio.
    KamBitrateCalc(QWidget *parent, qint64 durationMs, qint64 fileSizeMB, int audioKbps, int videoKbps);
    ~KamBitrateCalc() override;

    /// The entry that the audio list shows, which is its first one when there is no audio.
    int audioBitrateInKBPS() const;
    /// The result; 0 while there is none.
    int videoBitrateInKBPS() const;

private Q_SLOTS:
    void calculateVideoBitrate();

private:
    const std::unique_ptr<KamBitrateCalcPrivate> d;
};
