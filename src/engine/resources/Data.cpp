/*
 * Turns the text of a YAML document into a tree of Data values, whose form is checked when they
 * are read. Data::Parse pulls libyaml events one at a time through Reader and hands them to
 * DataBuilder, which keeps a stack of the lists and maps still open and files each under its
 * parent when it ends. Finished children sit behind shared pointers to const and texts live in one
 * pool, so an alias shares the content of the value it names. Syntax errors come from
 * Reader::Next, wrong forms from Data::Fail.
 */
#include "engine/resources/Data.h"

#include "core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <unordered_set>
#include <yaml.h>

const std::string Data::kEmpty;

namespace {

std::string_view TextOf(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// The length decides, not a terminator, since an escape in a double-quoted scalar can put a NUL
// inside the text.
std::string_view ValueOf(const yaml_event_t& scalar) {
    return {reinterpret_cast<const char*>(scalar.data.scalar.value), scalar.data.scalar.length};
}

/// A plain scalar that is written as nothing, as in `key:` or `key: ~`.
bool IsNull(const yaml_event_t& scalar) {
    constexpr std::string_view kNulls[] = {"", "~", "null", "Null", "NULL"};
    // Quotes or a tag keep it a scalar: `~` is nothing, but `"~"` is a text of one character.
    return scalar.data.scalar.style == YAML_PLAIN_SCALAR_STYLE && !scalar.data.scalar.tag &&
           std::ranges::count(kNulls, ValueOf(scalar));
}

/// The parser and the event it last gave, let go of however the reading ends.
struct Reader {
    yaml_parser_t parser;
    yaml_event_t event{};

    explicit Reader(std::string_view yaml) {
        yaml_parser_initialize(&parser);
        // libyaml keeps a pointer into the text instead of copying it, so the text must outlive
        // the Reader. The parser also stores its own address, which is one reason why a Reader
        // cannot be copied.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(yaml.data()), yaml.size());
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    /// False at the end of the first document.
    bool Next(std::string_view fileName) {
        // This frees the last event, so whatever the builder keeps of it must be copied before the
        // next call.
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event))
            throw DataError(fmt::format("{}:{}: {}", fileName, parser.problem_mark.line + 1,
                                        parser.problem ? parser.problem : "unreadable"));
        return event.type != YAML_DOCUMENT_END_EVENT && event.type != YAML_STREAM_END_EVENT;
    }
};

}  // namespace

/// Builds the tree straight from the parser's events.
class DataBuilder {
public:
    explicit DataBuilder(std::string_view fileName) : file_(Pooled(std::string(fileName))) {}

    Data document;

    void Take(const yaml_event_t& event) {
        const int line = static_cast<int>(event.start_mark.line) + 1;
        switch (event.type) {
        case YAML_ALIAS_EVENT: {
            const std::string name(TextOf(event.data.alias.anchor));
            // An anchor is recorded only once its value is complete, so an alias inside the very
            // list or map it names finds nothing here.
            if (!anchored_.contains(name)) Make(Data::Kind::Nothing, line).Fail("a value cannot contain itself");
            Add(anchored_[name], {});
            break;
        }
        case YAML_SCALAR_EVENT:
            Add(IsNull(event) ? Make(Data::Kind::Nothing, line) : Scalar(event, line),
                TextOf(event.data.scalar.anchor));
            break;
        case YAML_SEQUENCE_START_EVENT:
            open_.push_back({Make(Data::Kind::List, line), std::string(TextOf(event.data.sequence_start.anchor))});
            break;
        case YAML_MAPPING_START_EVENT:
            open_.push_back({Make(Data::Kind::Map, line), std::string(TextOf(event.data.mapping_start.anchor))});
            break;
        case YAML_SEQUENCE_END_EVENT:
        case YAML_MAPPING_END_EVENT: Close(); break;
        default: break;
        }
    }

private:
    struct Open {
        Data value;
        std::string anchor;
        std::vector<Data> children;
        std::optional<Data> key;  ///< Of the entry whose value comes next.
    };

    static const std::string* Pooled(const std::string& text) {
        // Elements of an unordered_set stay where they are when it rehashes, and nothing is
        // erased, so pointers given out earlier hold while the pool grows.
        static std::unordered_set<std::string> pool;
        return &*pool.insert(text).first;
    }

    Data Make(Data::Kind kind, int line) const {
        Data value;
        value.kind_ = kind;
        value.file_ = file_;
        value.line_ = line;
        return value;
    }

    Data Scalar(const yaml_event_t& event, int line) const {
        Data scalar = Make(Data::Kind::Scalar, line);
        scalar.text_ = Pooled(std::string(ValueOf(event)));
        // The style plays no part: a quoted "12" reads as a number and as a text alike.
        const auto number = ParseNumber<double>(*scalar.text_);
        scalar.isNumber_ = number && !std::isnan(*number);
        scalar.number_ = number.value_or(0);
        return scalar;
    }

    void Close() {
        // Taken off the stack before Add, which files a value under whatever is then on top. Left
        // there, the list or map would be added to itself.
        Open closed = std::move(open_.back());
        open_.pop_back();
        closed.children.shrink_to_fit();
        closed.value.children_ = std::make_shared<const std::vector<Data>>(std::move(closed.children));
        Add(std::move(closed.value), closed.anchor);
    }

    void Add(Data value, std::string_view anchor) {
        // Copied before the value gets a key, so that each alias takes the key of the place where
        // it is used.
        if (!anchor.empty()) anchored_[std::string(anchor)] = value;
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
        // Emptying the slot makes the next value that arrives in this map a key again.
        const Data key = *std::exchange(map.key, std::nullopt);
        value.key_ = &key.AsText();
        // Messages about an entry point to its key, even if the value is an alias of something
        // written elsewhere.
        value.line_ = key.line_;
        // Comparing pointers is enough, because equal texts share one pooled string. A key that
        // bypassed the pool would escape this check.
        if (std::ranges::count(map.children, value.key_, &Data::key_))
            key.Fail(fmt::format("the key '{}' is repeated", value.Key()));
        map.children.push_back(std::move(value));
    }

    const std::string* file_;
    std::vector<Open> open_;
    std::map<std::string, Data, std::less<>> anchored_;
};

Data Data::Parse(const std::string& yaml, std::string_view fileName) {
    Reader reader(yaml);
    // Reading stops after the first document. An empty text has none, and gives a value that is
    // nothing.
    DataBuilder builder(fileName);
    while (reader.Next(fileName)) builder.Take(reader.event);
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
    // 3.0 gives 3, while 2.5 fails because its floor is 2. The limits are checked before the cast,
    // which is undefined for a value that does not fit.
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
    // Close gives even an empty list or map its vector, so the pointer is set whenever the kind
    // matches.
    return *children_;
}

std::span<const Data> Data::Items() const { return Children(Kind::List, "expected a list"); }

std::span<const Data> Data::Entries() const { return Children(Kind::Map, "expected a map"); }

const Data* Data::Find(std::string_view key) const {
    // The result points into the shared children, so it lasts only as long as some copy of this
    // map does.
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
