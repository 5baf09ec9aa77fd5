// SPDX-License-Identifier: MIT
#include "Atlas.h"

#include <algorithm>
#include <vector>

namespace assetgen {

namespace {
constexpr int kGap = 2;  // keeps filtering from bleeding neighbours into a frame
}

std::map<std::string, AtlasRect> packAtlas(const std::map<std::string, std::pair<int, int>>& sizes,
                                           int maxWidth, int& pageW, int& pageH) {
    std::vector<std::string> order;
    for (const auto& [n, s] : sizes)
        order.push_back(n);
    // Tallest first fills shelves well; the name breaks ties so the layout is stable.
    std::stable_sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
        return sizes.at(a).second > sizes.at(b).second;
    });
    std::map<std::string, AtlasRect> out;
    int x = kGap, y = kGap, shelf = 0, widest = 0;
    for (const auto& n : order) {
        auto [w, h] = sizes.at(n);
        if (x + w + kGap > maxWidth && x > kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        out[n] = {x, y, w, h};
        x += w + kGap;
        shelf = std::max(shelf, h);
        widest = std::max(widest, x);
    }
    auto pow2 = [](int v) {
        int p = 16;
        while (p < v)
            p *= 2;
        return p;
    };
    pageW = pow2(widest);
    pageH = pow2(y + shelf + kGap);
    return out;
}

std::string plistText(const std::map<std::string, AtlasRect>& rects, const std::string& texture,
                      int pageW, int pageH) {
    std::string s;
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<plist version=\"1.0\">\n<dict>\n";
    s += "    <key>frames</key>\n    <dict>\n";
    for (const auto& [name, r] : rects) {
        auto num = [](int v) { return std::to_string(v); };
        s += "        <key>" + name + "</key>\n        <dict>\n";
        s += "            <key>frame</key>\n            <string>{{" + num(r.x) + "," + num(r.y) +
             "},{" + num(r.w) + "," + num(r.h) + "}}</string>\n";
        s += "            <key>offset</key>\n            <string>{0,0}</string>\n";
        s += "            <key>rotated</key>\n            <false/>\n";
        s += "            <key>sourceSize</key>\n            <string>{" + num(r.w) + "," +
             num(r.h) + "}</string>\n";
        s += "        </dict>\n";
    }
    s += "    </dict>\n";
    s += "    <key>metadata</key>\n    <dict>\n";
    s += "        <key>format</key>\n        <integer>2</integer>\n";
    s += "        <key>size</key>\n        <string>{" + std::to_string(pageW) + "," +
         std::to_string(pageH) + "}</string>\n";
    s += "        <key>textureFileName</key>\n        <string>" + texture + "</string>\n";
    s += "    </dict>\n</dict>\n</plist>\n";
    return s;
}

void writeAtlas(Output& out, const std::string& folder, const std::string& plistName,
                const std::string& textureName, std::map<std::string, Canvas>& frames) {
    std::map<std::string, std::pair<int, int>> sizes;
    for (auto& [n, c] : frames)
        sizes[n] = {c.width(), c.height()};
    int pw = 0, ph = 0;
    auto rects = packAtlas(sizes, 512, pw, ph);
    Canvas page(pw, ph);
    for (auto& [n, c] : frames)
        page.paste(c, rects[n].x, rects[n].y);
    out.png(folder + "/" + textureName, page);
    out.text(folder + "/" + plistName, plistText(rects, textureName, pw, ph));
}

}  // namespace assetgen
