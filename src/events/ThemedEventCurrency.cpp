/*
 * Registers the event currency asset and describes the fields of both it and its reward pairs.
 */
#include "events/ThemedEventCurrency.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(ThemedEventCurrency);

void ThemedEventCurrency::ValueRewardPair::Describe(Fields<ValueRewardPair>& fields) { FIELDS(amount, reward); }

void ThemedEventCurrency::Describe(Fields<ThemedEventCurrency>& fields) { FIELDS(currencyType, rewards); }
