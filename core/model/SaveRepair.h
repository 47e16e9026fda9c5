#pragma once
// Repairs a loaded player record against the tables: the field is built from
// one saved row per configured planet and track, so a save without some of
// them (an empty "planets" list, a track row without its id) would start a
// game without a track and save it that way. Missing rows are taken from the
// default save, a track row without its "lock" takes the default save's
// lock (the track the player is on stays open), each with a warning naming
// the record, and the model is marked changed so the repair is saved.
#include "engine/Json.h"

namespace core {

class UserInfo;

namespace save {

// `defaultSave` is the document of the default save (its "user" member holds
// the rows). Returns the number of repairs; 0 leaves the record untouched.
int RepairFromDefaultSave(UserInfo& user, const engine::Json& defaultSave);

}  // namespace save
}  // namespace core
