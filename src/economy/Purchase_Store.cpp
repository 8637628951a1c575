/*
 * Holds the shared handle through which the shop reaches its store.
 */
#include "economy/Purchase_Store.h"

engine::Handle<Purchase_Store> Purchase_Store::inst;
