// A class lists its fields and methods once. That list serves loading, validation, animation and bindings:
//
//     REGISTER_TYPE(Door);
//
//     void Door::Describe(Fields<Door>& fields) {
//         fields.Inherit<Obstacle>();
//         FIELDS(hinge, openAngle);
//         METHODS(Open, Slam);
//     }
//
// Components and assets are registered; a plain record needs only its Describe. Include this from source files.
#pragma once

#include "engine/resources/Read.h"

namespace detail {

template <class V>
concept Blendable = std::is_same_v<V, float> || std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> ||
                    std::is_same_v<V, Vec4> || std::is_same_v<V, Color>;
template <class V>
concept Animatable = Blendable<V> || std::is_same_v<V, bool> || std::is_same_v<V, int>;

template <Animatable V> Vec4 Pack(const V& value) {
    if constexpr (std::is_arithmetic_v<V>)
        return Vec4(static_cast<float>(value), 0, 0, 0);
    else if constexpr (std::is_same_v<V, Color>)
        return value.ToVec4();
    else if constexpr (std::is_same_v<V, Vec2>)
        return Vec4(value, 0, 0);
    else if constexpr (std::is_same_v<V, Vec3>)
        return Vec4(value, 0);
    else
        return value;
}

template <Animatable V> V Unpack(Vec4 packed) {
    if constexpr (std::is_same_v<V, float>)
        return packed.x;
    else if constexpr (std::is_integral_v<V>)
        return static_cast<V>(std::lround(packed.x));
    else if constexpr (std::is_same_v<V, Color>)
        return Color::From(packed);
    else
        return V(packed);
}

template <Animatable V> Vec4 ReadKey(const Data& data) { return Pack(ReadAs<V>(data)); }

/// The parameters of a function or method, as a tuple of values.
template <class R, class... P> std::tuple<std::remove_cvref_t<P>...> Parameters(R (*)(P...));
template <class R, class C, class... P> std::tuple<std::remove_cvref_t<P>...> Parameters(R (C::*)(P...));
template <class R, class C, class... P> std::tuple<std::remove_cvref_t<P>...> Parameters(R (C::*)(P...) const);

}  // namespace detail

template <class T> class Fields {
public:
    using Self = T;

    explicit Fields(Type& type) : type_(type) {}

    /// Takes over the fields, methods and priority of the first base class.
    template <class Base> void Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        type_.base = &TypeOf<Base>();
        type_.priority = type_.base->priority;
    }

    /// Lower goes first within every step, creation included. The game's default is 0; the engine's own types use
    /// kEnginePriority, and so are ready before any of the game's.
    void Priority(int priority) { type_.priority = priority; }

    /// A data member under a name of its own. FIELDS is the short way.
    template <auto Member> void Add(std::string_view name) {
        using Value = std::remove_cvref_t<decltype(std::declval<T>().*Member)>;
        Field field{name,
                    [](void* object, const Data& data, SceneObject* owner) { Read(data, As(object).*Member, owner); }};
        if constexpr (detail::Animatable<Value>) {
            field.get = [](const void* object) { return detail::Pack(As(object).*Member); };
            field.set = [](void* object, Vec4 value) { As(object).*Member = detail::Unpack<Value>(value); };
        }
        Push<Value>(field);
    }

    /// A field reached through a getter and a setter. Loading calls the setter, before OnCreated.
    template <auto Get, auto Set> void Property(std::string_view name) {
        using Value = std::remove_cvref_t<decltype((std::declval<T>().*Get)())>;
        Field field{name, [](void* object, const Data& data, SceneObject* owner) {
                        (As(object).*Set)(ReadAs<Value>(data, owner));
                    }};
        if constexpr (detail::Animatable<Value>) {
            field.get = [](const void* object) { return detail::Pack<Value>((As(object).*Get)()); };
            field.set = [](void* object, Vec4 value) { (As(object).*Set)(detail::Unpack<Value>(value)); };
        }
        Push<Value>(field);
    }

    /// A method, static or not, that bindings and animation events may call. METHODS is the short way.
    template <auto Function> void AddMethod(std::string_view name) {
        type_.methods.push_back({name, [](void* object, const Data& argument, SceneObject* owner) {
                                     using Parameters = decltype(detail::Parameters(Function));
                                     if constexpr (std::tuple_size_v<Parameters> == 0) {
                                         if (!argument.IsNothing()) argument.Fail("the method takes no argument");
                                         Call<Function>(object);
                                     } else {
                                         Call<Function>(object,
                                                        ReadAs<std::tuple_element_t<0, Parameters>>(argument, owner));
                                     }
                                 }});
    }

private:
    static T& As(void* object) { return *static_cast<T*>(object); }
    static const T& As(const void* object) { return *static_cast<const T*>(object); }

    template <auto Function> static void Call(void* object, auto&&... arguments) {
        if (!object) return;
        if constexpr (std::is_member_function_pointer_v<decltype(Function)>)
            (As(object).*Function)(arguments...);
        else
            Function(arguments...);
    }

    template <class Value> void Push(Field field) {
        if constexpr (detail::Animatable<Value>) field.readKey = &detail::ReadKey<Value>;
        field.blends = detail::Blendable<Value>;
        type_.fields.push_back(field);
    }

    Type& type_;
};

inline constexpr int kEnginePriority = -10000;

namespace detail {

/// A class that adds nothing to its base's Describe may leave its own out.
template <class T, class Described> void Describe(Type& type, void (*describe)(Fields<Described>&)) {
    Fields<Described> fields(type);
    if constexpr (std::is_same_v<T, Described>)
        describe(fields);
    else
        fields.template Inherit<Described>();
}

template <class Tick>
concept NotOverridden = std::is_same_v<Tick, void (Component::*)()>;

template <class T> Type MakeType() {
    Type type{PlainName(typeid(T))};
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
        type.base = &TypeOf<Component>();
        type.hasPhysicsTick = !requires { requires NotOverridden<decltype(&T::PhysicsTick)>; };
        type.hasTick = !requires { requires NotOverridden<decltype(&T::Tick)>; };
        type.hasLateTick = !requires { requires NotOverridden<decltype(&T::LateTick)>; };
    }
    if constexpr (std::is_polymorphic_v<T> && std::is_default_constructible_v<T>)
        type.make = []() -> void* { return new T(); };
    if constexpr (requires { &T::Describe; }) Describe<T>(type, &T::Describe);
    return type;
}

}  // namespace detail

template <class T> const Type& TypeOf() {
    [[clang::no_destroy]] static const Type type = detail::MakeType<T>();
    return type;
}

#define DETAIL_JOIN_NOW(a, b) a##b
#define DETAIL_JOIN(a, b) DETAIL_JOIN_NOW(a, b)

// Applies a macro to each of up to 64 names.
#define DETAIL_PARENS ()
#define DETAIL_RESCAN(...) DETAIL_RESCAN16(DETAIL_RESCAN16(DETAIL_RESCAN16(DETAIL_RESCAN16(__VA_ARGS__))))
#define DETAIL_RESCAN16(...) DETAIL_RESCAN4(DETAIL_RESCAN4(DETAIL_RESCAN4(DETAIL_RESCAN4(__VA_ARGS__))))
#define DETAIL_RESCAN4(...) DETAIL_RESCAN1(DETAIL_RESCAN1(DETAIL_RESCAN1(DETAIL_RESCAN1(__VA_ARGS__))))
#define DETAIL_RESCAN1(...) __VA_ARGS__
#define DETAIL_EACH(add, name, ...)                                                                                    \
    fields.template add<&std::remove_reference_t<decltype(fields)>::Self::name>(#name)                                 \
        __VA_OPT__(, DETAIL_EACH_AGAIN DETAIL_PARENS(add, __VA_ARGS__))
#define DETAIL_EACH_AGAIN() DETAIL_EACH

#define FIELDS(...) DETAIL_RESCAN(DETAIL_EACH(Add, __VA_ARGS__))
#define METHODS(...) DETAIL_RESCAN(DETAIL_EACH(AddMethod, __VA_ARGS__))

/// Makes a component or an asset known to data by its class name.
#define REGISTER_TYPE(T) static const bool DETAIL_JOIN(registered, __COUNTER__) = Type::Register(typeid(T), &TypeOf<T>)
