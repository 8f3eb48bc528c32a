#include "engine/resources/Data.h"

#include "core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <sstream>
#include <unordered_set>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

const std::string Data::kEmpty;

/// Builds the tree straight from the parser's events: the library's own nodes are ten times the size.
class DataBuilder final : public YAML::EventHandler {
public:
    explicit DataBuilder(std::string_view fileName) : file_(Pooled(std::string(fileName))) {}

    Data document;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Make(Data::Kind::Nothing, mark), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!anchored_.contains(anchor)) Make(Data::Kind::Nothing, mark).Fail("a value cannot contain itself");
        Add(anchored_[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Data scalar = Make(Data::Kind::Scalar, mark);
        const auto number = ParseNumber<double>(text);
        scalar.text_ = Pooled(text);
        scalar.isNumber_ = number && !std::isnan(*number);
        scalar.number_ = number.value_or(0);
        Add(std::move(scalar), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({Make(Data::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({Make(Data::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Open {
        Data value;
        YAML::anchor_t anchor;
        std::vector<Data> children;
        std::optional<Data> key;  ///< Of the entry whose value comes next.
    };

    static const std::string* Pooled(const std::string& text) {
        static std::unordered_set<std::string> pool;
        return &*pool.insert(text).first;
    }

    Data Make(Data::Kind kind, const YAML::Mark& mark) const {
        Data value;
        value.kind_ = kind;
        value.file_ = file_;
        value.line_ = mark.line + 1;
        return value;
    }

    void Close() {
        Open closed = std::move(open_.back());
        open_.pop_back();
        closed.children.shrink_to_fit();
        closed.value.children_ = std::make_shared<const std::vector<Data>>(std::move(closed.children));
        Add(std::move(closed.value), closed.anchor);
    }

    void Add(Data value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchored_[anchor] = value;
        if (open_.empty())
            document = std::move(value);
        else if (Open& parent = open_.back(); parent.value.IsList())
            parent.children.push_back(std::move(value));
        else if (!parent.key)
            parent.key = std::move(value);
        else
            AddEntry(parent, std::move(value));
    }

    static void AddEntry(Open& map, Data value) {
        const Data key = *std::exchange(map.key, std::nullopt);
        value.key_ = &key.AsText();
        value.line_ = key.line_;
        if (std::ranges::count(map.children, value.key_, &Data::key_))
            key.Fail(fmt::format("the key '{}' is repeated", value.Key()));
        map.children.push_back(std::move(value));
    }

    const std::string* file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Data> anchored_;
};

Data Data::Parse(const std::string& yaml, std::string_view fileName) {
    std::istringstream stream(yaml);
    DataBuilder builder(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& failure) {
        throw DataError(fmt::format("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg));
    }
    return builder.document;
}

const std::string& Data::AsText() const {
    if (!IsScalar()) Fail("expected a text");
    return *text_;
}

double Data::AsNumber() const {
    if (!isNumber_) Fail("expected a number");
    return number_;
}

int Data::AsInt() const {
    using Limits = std::numeric_limits<int>;
    if (!isNumber_ || number_ != std::floor(number_) || number_ < Limits::min() || number_ > Limits::max())
        Fail("expected a whole number");
    return static_cast<int>(number_);
}

bool Data::AsBool() const {
    if (*text_ != "true" && *text_ != "false") Fail("expected true or false");
    return *text_ == "true";
}

std::span<const Data> Data::Children(Kind expected, std::string_view problem) const {
    if (IsNothing()) return {};
    if (kind_ != expected) Fail(problem);
    return *children_;
}

std::span<const Data> Data::Items() const { return Children(Kind::List, "expected a list"); }

std::span<const Data> Data::Entries() const { return Children(Kind::Map, "expected a map"); }

const Data* Data::Find(std::string_view key) const {
    for (const Data& entry : Entries())
        if (entry.Key() == key) return &entry;
    return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
    const Data* entry = Find(key);
    if (!entry) Fail(fmt::format("the key '{}' is missing", key));
    return *entry;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Data& entry : Entries())
        if (!std::ranges::count(keys, entry.Key())) entry.Fail(fmt::format("unknown key '{}'", entry.Key()));
}

void Data::Fail(std::string_view problem) const { throw DataError(fmt::format("{}:{}: {}", *file_, line_, problem)); }
