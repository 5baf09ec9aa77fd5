// SPDX-License-Identifier: MIT
#pragma once
// Builds a character or effect editor file from drawn parts: each part's picture is
// written beside the file and placed as a sprite node; animations key the parts.

#include <string>

#include "Canvas.h"
#include "Csb.h"
#include "Output.h"

namespace assetgen {

class Rig {
  public:
    // folder: where the part pictures go (also the editor file's folder), relative to the
    // resource root; pictures are named from the root so every lookup finds them at once.
    Rig(Output& out, std::string folder);

    // Writes the picture as folder/<name>.png and adds a sprite under `parent`
    // ("" for the root). (x, y) is in the parent's coordinates, y up.
    void part(const std::string& parent, const std::string& name, Canvas& pic, double x, double y,
              int z, double ax = 0.5, double ay = 0.5);
    // A sprite whose picture is written at `rel` (from the resource root) instead.
    void partAt(const std::string& parent, const std::string& name, const std::string& rel,
                Canvas& pic, double x, double y, int z, double ax = 0.5, double ay = 0.5);
    // A sprite showing an atlas frame.
    void atlasPart(const std::string& parent, const std::string& name, const std::string& frame,
                   double x, double y, int z, double ax = 0.5, double ay = 0.5);
    void group(const std::string& parent, const std::string& name, double x, double y, int z);
    // Writes an extra picture (for image keys); returns its resource name.
    CsbImage picture(const std::string& file, Canvas& pic);
    CsbNode& node(const std::string& name);

    int anim(const std::string& name, int frames) { return mFile.addAnimation(name, frames); }
    void key(int a, const std::string& n, Prop p, int f, CsbValue v) { mFile.key(a, n, p, f, v); }

    // Common motions; every one starts and ends at the part's own value so it loops cleanly.
    void bob(int a, const std::string& n, int frames, double dx, double dy);
    void swing(int a, const std::string& n, int frames, double degrees);
    void pulse(int a, const std::string& n, int frames, double sx, double sy);
    void spin(int a, const std::string& n, int frames, double turns);

    // Writes folder/<file> (the editor file); aborts the run on a malformed tree.
    void write(const std::string& file);

    const std::string& folder() const { return mFolder; }

  private:
    void sprite(const std::string& parent, const std::string& name, CsbImage image, double x,
                double y, int z, double ax, double ay);
    CsbNode& parentOf(const std::string& parent);
    Output& mOut;
    std::string mFolder;
    CsbFile mFile;
};

}  // namespace assetgen
