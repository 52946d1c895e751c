/*
 * Implements a manager for properties that hold no value, so initializing one has nothing to do or
 * store.
 */
#include "kagrouppropertymanager.h"

KaGroupPropertyManager::KaGroupPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
{
}

KaGroupPropertyManager::~KaGroupPropertyManager()
{
    clear();
}

bool KaGroupPropertyManager::hasValue(const KaProperty *) const
{
    return false;
}

void KaGroupPropertyManager::initializeProperty(KaProperty *) {}
