// SPDX-License-Identifier: MIT
#include "Marks.h"

#include <algorithm>

namespace assetgen {

namespace {
const cairo_user_data_key_t kMarksKey{};
}  // namespace

void attachMarks(cairo_t* cr, Marks* marks) {
    cairo_set_user_data(cr, &kMarksKey, marks, nullptr);
}

void addMark(cairo_t* cr, MarkKind kind, double x0, double y0, double x1, double y1,
             const std::string& text) {
    auto* marks = static_cast<Marks*>(cairo_get_user_data(cr, &kMarksKey));
    if (!marks)
        return;
    Mark m{kind, 1e9, 1e9, -1e9, -1e9, text};
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
        cairo_user_to_device(cr, &x, &y);
        m.x0 = std::min(m.x0, x);
        m.y0 = std::min(m.y0, y);
        m.x1 = std::max(m.x1, x);
        m.y1 = std::max(m.y1, y);
    }
    marks->push_back(m);
}

const char* markKindName(MarkKind kind) {
    switch (kind) {
        case MarkKind::Text:
            return "text";
        case MarkKind::Icon:
            return "icon";
        case MarkKind::Plate:
            return "plate";
        case MarkKind::Dim:
            return "dim";
    }
    return "?";
}

}  // namespace assetgen
