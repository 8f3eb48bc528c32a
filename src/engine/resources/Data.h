#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in authored data. Its text begins with the file and the line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value of a YAML file: nothing, a scalar, a list or a map. It knows where it was written, and whatever
/// reads it as something it is not throws a DataError. Copies are cheap and share their children.
class Data {
public:
    enum class Kind : char { Nothing, Scalar, List, Map };

    /// `fileName` is used in messages. A repeated key is an error.
    static Data Parse(const std::string& yaml, std::string_view fileName);

    bool IsNothing() const { return kind_ == Kind::Nothing; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsNumber() const { return isNumber_; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    const std::string& AsText() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    int AsInt() const;
    bool AsBool() const;

    /// The items of a list; none for nothing.
    std::span<const Data> Items() const;
    /// The entries of a map in the order written, each with its Key; none for nothing.
    std::span<const Data> Entries() const;
    /// The key under which this value stands in its map.
    const std::string& Key() const { return *key_; }

    /// The entry of a map, or null.
    const Data* Find(std::string_view key) const;
    /// The entry of a map, which must be there.
    const Data& operator[](std::string_view key) const;
    /// Fails at the first entry whose key is not listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// The same for every copy of one authored list or map.
    const void* Identity() const { return children_.get(); }

    /// Throws a DataError that names this value's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataBuilder;
    static const std::string kEmpty;

    std::span<const Data> Children(Kind expected, std::string_view problem) const;

    // Texts are pooled for the whole run: authored files repeat the same few words.
    const std::string* file_ = &kEmpty;
    const std::string* key_ = &kEmpty;
    const std::string* text_ = &kEmpty;
    std::shared_ptr<const std::vector<Data>> children_;
    double number_ = 0;
    int line_ = 0;
    Kind kind_ = Kind::Nothing;
    bool isNumber_ = false;
};
