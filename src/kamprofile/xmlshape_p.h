#pragma once

#include <QByteArrayView>

/// The size of document that the store takes on. Its DOM, and every walk of ours over it, is made for
/// templates of a few hundred elements that are under ten levels deep; far beyond that, a recursive walk
/// overflows the stack and QDom itself takes time quadratic in the depth. A file past these limits is
/// refused before the DOM is built.
namespace XmlShape {

/// Real templates are under ten levels deep, the root counted as one.
inline constexpr int MaxDepth = 64;
/// The largest real template has about 480 elements. The editor shows this many in a few seconds.
inline constexpr qsizetype MaxElements = 10'000;
/// Real elements have up to six. QDom, and a copy of an element's attributes, take time quadratic in them.
inline constexpr int MaxAttributes = 64;

enum class Verdict { Acceptable, TooDeep, TooManyElements, TooManyAttributes };

/// Whether the elements that QDomDocument would build of @p content stay within the limits. It never counts
/// fewer levels, elements or attributes than QDom would build, in any encoding that QDom reads; it may count
/// more for content that QDom would refuse anyway, or whose document type declares entities or attributes.
/// @p verdict, when given, receives the reason.
bool admits(QByteArrayView content, Verdict *verdict = nullptr);

} // namespace XmlShape
