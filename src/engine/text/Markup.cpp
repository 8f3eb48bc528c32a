/*
 * Turns UTF-8 text with tags into characters and one Emphasis for each. The reader eats its source
 * from the front, taking either a tag or the text up to the next '<'. Tags change a stack of
 * looks, and a character gets the look on top when it is appended. Both sequences stay equally
 * long, since ShapedText reads them with one index.
 */
#include "engine/text/Markup.h"

#include "core/Strings.h"
#include "engine/text/Unicode.h"

namespace {

constexpr char32_t kObjectMark = 0xFFFC;
constexpr int kLeastPercent = 25, kMostPercent = 400;

class MarkupReader {
public:
    explicit MarkupReader(std::string_view source) : rest_(source) {}

    MarkedText Read() {
        // A '<' that opens no known tag is text. The search starts at 1, because from 0 it would
        // find that same '<' and the loop would never advance.
        while (!rest_.empty())
            if (!TakeTag()) TakeText(rest_.find('<', 1));
        return std::move(text_);
    }

private:
    void Append(char32_t character) { text_.Insert(text_.characters.size(), character, open_.back()); }

    void TakeText(size_t length) {
        const std::string_view text = rest_.substr(0, length);
        for (const char32_t character : DecodeUtf8(text)) Append(character);
        rest_.remove_prefix(text.size());
    }

    bool TakeTag() {
        const size_t end = rest_.find('>');
        if (rest_.front() != '<' || end == rest_.npos) return false;
        const std::string_view tag = rest_.substr(1, end - 1);
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        if (!Apply(name, equals == tag.npos ? "" : tag.substr(equals + 1))) return false;
        rest_.remove_prefix(end + 1);
        // The closing tag is left in place, to be read next as a tag without effect. If there is
        // none, rfind gives npos and the whole rest is text.
        if (name == "plain") TakeText(rest_.rfind("</plain>"));
        return true;
    }

    bool Apply(std::string_view name, std::string_view value) {
        if (name == "/color" || name == "/size" || name == "/u") {
            // Whatever its name, a closing tag ends the innermost look. The bottom one stays,
            // since Append needs an open_.back().
            if (open_.size() > 1) open_.pop_back();
        } else if (name == "br") {
            Append('\n');
        } else if (name == "sprite" && !value.empty()) {
            Append(kObjectMark);
            text_.emphasis.back().picture = value;
        } else if (const std::optional<Emphasis> inner = Opened(name, value)) {
            open_.push_back(*inner);
        } else {
            return name == "plain" || name == "/plain";
        }
        return true;
    }

    std::optional<Emphasis> Opened(std::string_view name, std::string_view value) const {
        // Starting from a copy lets nested tags add up, but a size replaces the one around it:
        // 150% within 200% gives 1.5.
        Emphasis inner = open_.back();
        if (name == "u") {
            inner.underline = true;
        } else if (name == "color") {
            inner.color = Color::Parse(value.substr(value.starts_with('#')));
            if (!inner.color) return std::nullopt;
        } else if (name == "size" && value.ends_with('%')) {
            const auto percent = ParseNumber<int>(value.substr(0, value.size() - 1));
            if (!percent) return std::nullopt;
            inner.scale = std::clamp(*percent, kLeastPercent, kMostPercent) / 100.0f;
        } else {
            return std::nullopt;
        }
        return inner;
    }

    std::string_view rest_;
    std::vector<Emphasis> open_{1};
    MarkedText text_;
};

}  // namespace

MarkedText MarkedText::Plain(std::string_view text) {
    MarkedText plain{DecodeUtf8(text)};
    plain.emphasis.resize(plain.characters.size());
    return plain;
}

MarkedText MarkedText::Rich(std::string_view text) { return MarkupReader(text).Read(); }

void MarkedText::Insert(size_t index, char32_t character, Emphasis look) {
    characters.insert(index, 1, character);
    emphasis.insert(emphasis.begin() + index, std::move(look));
}
