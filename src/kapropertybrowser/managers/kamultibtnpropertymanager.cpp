/*
 * Stores a path string per property and turns it into an icon when asked. setValue() passes the
 * text on without looking at the disk; valueIcon() checks the file on each call and falls back to
 * an image of the current skin.
 */
#include "kamultibtnpropertymanager.h"

#include "valuemanager_p.h"

#include <kafc/kaskin.h>
#include <kapropertybrowser/kapropertybrowserutils_p.h>

#include <QFileInfo>
#include <QPixmap>

class KaMultiBtnPropertyManagerPrivate
    : public ValueManagerPrivate<KaMultiBtnPropertyManager, PlainRecord<QString>>
{
public:
    using ValueManagerPrivate::ValueManagerPrivate;
};

KaMultiBtnPropertyManager::KaMultiBtnPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaMultiBtnPropertyManagerPrivate>(this))
{
}

KaMultiBtnPropertyManager::~KaMultiBtnPropertyManager()
{
    clear();
}

QString KaMultiBtnPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QIcon KaMultiBtnPropertyManager::valueIcon(const KaProperty *property) const
{
    const QString skinPath = KaSkin::path();
    const qsizetype lastSlash = skinPath.lastIndexOf(u'/');
    // Without a slash there is no parent folder to build the skin's path from, and the icon is
    // empty even if a cover is set.
    if (lastSlash < 0)
        return {};

    const QString cover = value(property);
    if (cover.isEmpty() || cover == KaPropertyBrowserUtils::NoCover || !QFileInfo::exists(cover)) {
        // The last part of the skin path is replaced: the path "/a/skins/x" and the name "x" give
        // "/a/skins/com_skin/kamprofile/x/open.png".
        return QIcon(QStringLiteral("%1/com_skin/kamprofile/%2/open.png")
                         .arg(skinPath.left(lastSlash), KaSkin::name(QString())));
    }
    // A file that exists but is no readable image gives a null pixmap and so an empty icon, not
    // the fallback.
    return QIcon(QPixmap(cover));
}

void KaMultiBtnPropertyManager::setValue(KaProperty *property, const QString &val)
{
    d->setValue(property, val);
}

void KaMultiBtnPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaMultiBtnPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
