#pragma once

#include <string>

#include "ui/Geometry.h"

namespace web {

// A piece of a laid-out page that a person reads as one: a paragraph, a heading, a table cell, a
// list item, or a link inside one of them. Its frame is in the page's coordinates.
struct PageTextRun {
    std::string text;
    ui::Rect frame;
    // Where the run leads when it is a link (resolved against the page's address); empty otherwise.
    std::string link;

    friend bool operator==(const PageTextRun&, const PageTextRun&) = default;
};

}  // namespace web
