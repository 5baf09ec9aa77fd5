// SPDX-License-Identifier: MIT
#pragma once
// A small JSON value with insertion-ordered objects and a fixed, diff-friendly layout:
// objects one key per line, arrays of plain values on one line, two-space indentation.

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class Json {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Json() = default;
    static Json boolean(bool b);
    static Json number(double d);
    static Json string(std::string s);
    static Json array();
    static Json object();

    Json& push(Json v);                         // arrays
    Json& set(const std::string& key, Json v);  // objects, keeps insertion order

    std::string dump() const;

  private:
    void write(std::string& out, int indent) const;
    Kind mKind = Kind::Null;
    bool mBool = false;
    double mNumber = 0;
    std::string mString;
    std::vector<Json> mItems;
    std::vector<std::string> mKeys;
};

std::string formatNumber(double d);

}  // namespace assetgen
