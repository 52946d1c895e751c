/*
 * Gives tests one shared template store filled with the example profiles, and turns its contents
 * into values that a test can compare. The store is a single instance for the process, so loaded
 * templates stay until loadSampleProfiles() clears them. Records start with a URL and are then
 * filled in by the store.
 */
#include "samples.h"

#include "testsupport.h"

#include <QDir>

namespace TestSupport {

KaProfileManager &store()
{
    return *KaProfileManager::instance();
}

QString sampleDir()
{
    return QDir::toNativeSeparators(sourcePath("examples/host/profiles"));
}

QString sampleUrl(const QString &name)
{
    return QDir::toNativeSeparators(sampleDir() + '/' + name + ".format.xml");
}

void loadSampleProfiles()
{
    store().setLang("en_US");
    store().templateCatalogClear();
    store().loadTemplates(sampleDir());
}

KamProfileData presetRecord(const QString &url)
{
    KamProfileData record;
    record.url = url;
    store().getPresetData(record);
    return record;
}

KamProfileData sampleRecord(const QString &stem, int streams, const QString &fileType)
{
    // A store that already holds something is left alone, so the stem is looked up among the
    // templates that the test has loaded.
    if (store().templates().isEmpty())
        loadSampleProfiles();
    KamProfileData record;
    record.url = store().templateUrl(stem);
    record.fileType = fileType;
    store().getPresetData(record, streams);
    return record;
}

KamProfileData sampleRecordWith(const QString &stem, const QVariantMap &changes)
{
    KamProfileData record = sampleRecord(stem);
    // Keys that the preset already has are overwritten, and its other values stay.
    record.values.insert(changes);
    return record;
}

QString outline(const QDomNode &node)
{
    if (!node.isElement())
        return node.nodeValue().trimmed();

    QStringList attributes;
    for (int i = 0; i < node.attributes().count(); ++i)
        attributes << node.attributes().item(i).nodeName() + '=' + node.attributes().item(i).nodeValue();
    // The DOM promises no order of attributes, so without sorting, equal elements could give
    // different texts.
    attributes.sort();
    QStringList children;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        children << outline(child);

    return node.nodeName() + (attributes.isEmpty() ? "" : '[' + attributes.join(' ') + ']')
           + (children.isEmpty() ? "" : '(' + children.join(' ') + ')');
}

QMap<QString, QString> heldTemplates()
{
    QMap<QString, QString> held;
    for (const auto &[url, doc] : store().templates().asKeyValueRange())
        held.insert(url, outline(doc->documentElement()));
    return held;
}

} // namespace TestSupport
