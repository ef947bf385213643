#pragma once

#include <memory>
#include <vector>

#include "web/PageTextRun.h"

namespace litehtml {
class document;
class element;
}  // namespace litehtml

namespace web {

// Reads a laid-out page as a person does: each block that holds only text (a paragraph, a
// heading, a table cell, a list item) is one run, and each link inside it another.
class TextRunCollector {
  public:
    static std::vector<PageTextRun> collect(litehtml::document& document);

  private:
    explicit TextRunCollector(std::vector<PageTextRun>& runs) : runs_(runs) {}
    void visit(const std::shared_ptr<litehtml::element>& element);
    void addLink(const std::shared_ptr<litehtml::element>& element);

    std::vector<PageTextRun>& runs_;
};

}  // namespace web
