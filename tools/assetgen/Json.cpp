// SPDX-License-Identifier: MIT
#include "Json.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

Json Json::boolean(bool b) {
    Json j;
    j.mKind = Kind::Bool;
    j.mBool = b;
    return j;
}

Json Json::number(double d) {
    Json j;
    j.mKind = Kind::Number;
    j.mNumber = d;
    return j;
}

Json Json::string(std::string s) {
    Json j;
    j.mKind = Kind::String;
    j.mString = std::move(s);
    return j;
}

Json Json::array() {
    Json j;
    j.mKind = Kind::Array;
    return j;
}

Json Json::object() {
    Json j;
    j.mKind = Kind::Object;
    return j;
}

Json& Json::push(Json v) {
    mItems.push_back(std::move(v));
    return *this;
}

Json& Json::set(const std::string& key, Json v) {
    for (size_t i = 0; i < mKeys.size(); ++i) {
        if (mKeys[i] == key) {
            mItems[i] = std::move(v);
            return *this;
        }
    }
    mKeys.push_back(key);
    mItems.push_back(std::move(v));
    return *this;
}

std::string formatNumber(double d) {
    if (std::fabs(d) < 5e-7)
        d = 0;  // no "-0"
    double r = std::round(d);
    char buf[64];
    if (std::fabs(d - r) < 5e-7 && std::fabs(r) < 1e15) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(r));
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.4f", d);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

namespace {
void escape(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char b[8];
                    std::snprintf(b, sizeof b, "\\u%04x", c);
                    out += b;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}
}  // namespace

void Json::write(std::string& out, int indent) const {
    std::string pad(indent + 2, ' ');
    switch (mKind) {
        case Kind::Null:
            out += "null";
            break;
        case Kind::Bool:
            out += mBool ? "true" : "false";
            break;
        case Kind::Number:
            out += formatNumber(mNumber);
            break;
        case Kind::String:
            escape(out, mString);
            break;
        case Kind::Array: {
            bool flat = true;
            for (const auto& i : mItems)
                if (i.mKind == Kind::Array || i.mKind == Kind::Object)
                    flat = false;
            if (mItems.empty()) {
                out += "[]";
            } else if (flat) {
                out += '[';
                for (size_t i = 0; i < mItems.size(); ++i) {
                    if (i)
                        out += ", ";
                    mItems[i].write(out, indent);
                }
                out += ']';
            } else {
                out += "[\n";
                for (size_t i = 0; i < mItems.size(); ++i) {
                    out += pad;
                    mItems[i].write(out, indent + 2);
                    out += i + 1 < mItems.size() ? ",\n" : "\n";
                }
                out += std::string(indent, ' ') + ']';
            }
            break;
        }
        case Kind::Object: {
            if (mItems.empty()) {
                out += "{}";
                break;
            }
            out += "{\n";
            for (size_t i = 0; i < mItems.size(); ++i) {
                out += pad;
                escape(out, mKeys[i]);
                out += ": ";
                mItems[i].write(out, indent + 2);
                out += i + 1 < mItems.size() ? ",\n" : "\n";
            }
            out += std::string(indent, ' ') + '}';
            break;
        }
    }
}

std::string Json::dump() const {
    std::string out;
    write(out, 0);
    out += '\n';
    return out;
}

}  // namespace assetgen
