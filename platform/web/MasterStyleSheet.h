#pragma once

namespace web {

// The style every page starts from, under its own: which elements are blocks, tables and list
// items, the headings' sizes, the margins and the link colour a phone's browser gives them. The
// layout engine ships none; without it every element would be an inline run of text.
const char* masterStyleSheet();

}  // namespace web
