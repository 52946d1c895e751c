#pragma once

#include <QStringView>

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
/// Real templates declare none. QDom makes no attribute of a namespace declaration, but looks each prefixed
/// name up among the declarations in scope one by one: a thousand of them make a document of 10,000 elements
/// take three times as long to parse, and a hundred thousand a minute.
inline constexpr int MaxNamespaceDeclarations = 64;

enum class Verdict { Acceptable, TooDeep, TooManyElements, TooManyAttributes };

/// Whether the elements that QDomDocument builds of @p text, with namespace processing, stay within the
/// limits, and the text declares no more namespaces than MaxNamespaceDeclarations (reported as too many
/// attributes). It never counts fewer levels, elements or attributes than QDom builds; it may count more for
/// text that QDom refuses anyway, or whose document type declares entities or attributes. @p verdict, when
/// given, receives the reason.
bool admits(QStringView text, Verdict *verdict = nullptr);

} // namespace XmlShape
