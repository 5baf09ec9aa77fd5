// SPDX-License-Identifier: MIT
#pragma once
// Where a picture holds text, icons and plates, in its own pixels (top row 0). The render
// tests read these back to find labels that collide once the pictures stand on a screen.

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

enum class MarkKind {
    Text,   // a line of text, its ink
    Icon,   // a small picture that text must keep clear of (a coin, a clock)
    Plate,  // a body that text sits on, inside its border; text over it stays inside
    Dim,    // a veil over the whole screen: what is drawn before it is not read
};

struct Mark {
    MarkKind kind;
    double x0, y0, x1, y1;  // device pixels of the canvas
    std::string text;       // what a text mark says
};

using Marks = std::vector<Mark>;

// Records a rectangle given in cr's user space (the box of its four corners in device space)
// on the canvas that owns cr; does nothing for a cairo context of no canvas.
void addMark(cairo_t* cr, MarkKind kind, double x0, double y0, double x1, double y1,
             const std::string& text = "");

// Ties a context to the list its marks go to (Canvas does this for its own context).
void attachMarks(cairo_t* cr, Marks* marks);

const char* markKindName(MarkKind kind);

}  // namespace assetgen
