/*
 * Defines the shared marker text once, for other code to link against.
 */
#include "multivalues.h"

const QString multiValues = QStringLiteral("[Multi-values]");
