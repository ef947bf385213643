/*
 * Holds the default style sheet as one raw string literal, which PageDocument loads once into the
 * layout context that every page shares.
 */
#include "web/MasterStyleSheet.h"

namespace web {

const char* masterStyleSheet() {
    // The "CSS" delimiter lets the sheet hold quotes and parentheses without escapes, and the
    // literal has static storage, so the returned pointer stays valid for the whole program.
    // Images, form controls and embedded media get display: none, since the container draws no
    // images. br is a block, so it ends its line. Tables get the table display values the engine
    // lays out, with 2px spacing between cells and 1px of padding inside them.
    return R"CSS(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, address, center,
form, fieldset, header, footer, section, article, nav, aside, main, figure, figcaption, hr {
    display: block;
}
head, style, script, title, meta, link, base, template { display: none; }
body { margin: 8px; color: black; }
p, blockquote, ul, ol, dl, figure { margin-top: 1em; margin-bottom: 1em; }
h1 { font-size: 2em; margin-top: 0.67em; margin-bottom: 0.67em; font-weight: bold; }
h2 { font-size: 1.5em; margin-top: 0.83em; margin-bottom: 0.83em; font-weight: bold; }
h3 { font-size: 1.17em; margin-top: 1em; margin-bottom: 1em; font-weight: bold; }
h4 { margin-top: 1.33em; margin-bottom: 1.33em; font-weight: bold; }
h5 { font-size: 0.83em; margin-top: 1.67em; margin-bottom: 1.67em; font-weight: bold; }
h6 { font-size: 0.67em; margin-top: 2.33em; margin-bottom: 2.33em; font-weight: bold; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
br { display: block; }
dd { margin-left: 40px; }
table { display: table; border-spacing: 2px; }
caption { display: table-caption; text-align: center; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
colgroup { display: table-column-group; }
col { display: table-column; }
td, th { display: table-cell; padding: 1px; vertical-align: inherit; }
th { font-weight: bold; text-align: center; }
b, strong { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: smaller; }
big { font-size: larger; }
a { color: #0000ee; text-decoration: underline; }
pre { white-space: pre; }
center { text-align: center; }
hr { border: 1px solid #c0c0c0; margin-top: 0.5em; margin-bottom: 0.5em; }
img, input, select, textarea, button, iframe, object, embed, video, audio, canvas, svg {
    display: none;
}
)CSS";
}

}  // namespace web
