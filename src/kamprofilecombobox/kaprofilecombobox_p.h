#pragma once

#include "kaprofilecombobox.h"

class KaProfileListView;

class KaProfileComboBoxPrivate
{
public:
    explicit KaProfileComboBoxPrivate(KaProfileComboBox *comboBox)
        : q(comboBox)
    {
    }

    /// Null for a model of another class.
    KaProfileModel *profileModel() const;
    /// Null for any other popup.
    KaProfileListView *listView() const;
    /// The window that Qt keeps the popup view in.
    QWidget *popupContainer() const;

    void installPopup(const QString &viewType);

    void selectInGroup(const QString &profileUrl, const QString &profileGroup);
    void selectInFlatList(const QString &profileUrl, const QString &profileGroup);
    void setPopupIndex(const QModelIndex &index);
    void showOnClosedBox(const QModelIndex &index);
    void showCurrentProfile();
    void announceCurrentProfile();

    int preparePopup();
    QRect popupGeometry(int height) const;
    void openPopup(const QRect &geometry);

    bool filterOwnEvent(const QEvent *event) const;
    bool filterGroupPopupEvent(QEvent *event) const;
    bool isClickOnGroupOrUnfitRow(const QEvent *event) const;

    /// Every live profile combo box, oldest first.
    static QList<KaProfileComboBox *> m_controls;

    KaProfileComboBox *const q;
    /// Set while the box moves its own index, which is no choice of the user's.
    bool m_changing = false;
    QString m_group;
    QString m_url;
    QString m_lang;
    int m_minViewWidth = -1;
    int m_maxViewWidth = -1;
    int m_maxViewHeight = QWIDGETSIZE_MAX;
    QString m_popupDirection;
    bool m_searchShow = true;
    QMetaObject::Connection m_rebuildConnection;
};
