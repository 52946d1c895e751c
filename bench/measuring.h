#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;

using Action = std::function<void()>;

/// The median time of several runs of @p work, after one that warms up. @p prepare goes before each, untimed.
double medianMs(const Action &work, const Action &prepare = {});

/// Runs the events that are waiting, and those that they cause.
void settle();

/// Runs @p work and then the event loop's part of it. It is fatal when nothing in @p window was painted.
void painted(QWidget *window, const Action &work);

/// The bytes that are allocated and not yet freed.
double heapBytes();
