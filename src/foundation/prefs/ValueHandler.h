/*
 * Caches one preference key's value in memory, with one flag for whether it has been loaded and
 * one, in the base class, for whether it still has to be written.
 */
#pragma once

#include "foundation/prefs/PrefsValueHandler.h"

/// The cached value of one key.
template <class T> class PrefsValueHandler::ValueHandler final : public PrefsValueHandler {
public:
    const T DefaultValue;

    /// A handler that lasts for the launch. The store is not read yet.
    static ValueHandler& BuildNew(const std::string& key, T defaultValue);

    // Refers to the cached member, so a later SetValue shows through it.
    const T& Value();
    void SetValue(T value);

    SaveResult SaveInternal() override;
    bool HasBeenModified() override { return Value() != DefaultValue; }
    // A pending change makes the cache differ from the store, so the store is read afresh and the
    // cache left alone.
    PrefValue GetPrefValue() override { return IsDirty ? HandlePrefGet() : Value(); }
    PrefValue GetCurrentValue() override { return Value(); }

private:
    ValueHandler(const std::string& key, T defaultValue);

    T HandlePrefGet() const;
    void HandlePrefSet(const T& value) const;
    // The next Value() reads the store again.
    void Forget() override { isAssigned = IsDirty = false; }

    bool isAssigned = false;
    T assignedValue{};
};

using PrefIntValueHandler = PrefsValueHandler::ValueHandler<int>;
using PrefFloatValueHandler = PrefsValueHandler::ValueHandler<float>;
using PrefBoolValueHandler = PrefsValueHandler::ValueHandler<bool>;
using PrefStringValueHandler = PrefsValueHandler::ValueHandler<std::optional<std::string>>;
