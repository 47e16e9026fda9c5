#pragma once
// Pack files of the puzzle: one JSON object per pack with its id, name,
// star requirement, banner picture and levels, each level its blocks text
// and its hints text (the level text forms of Board.h, kept as text):
//   {"id": 0, "name": "Beginner", "starRequest": 0, "banner": "Res/Puzzle/pack_0",
//    "levels": [{"blocks": "{\"private_ad\":[...]}", "hints": "{\"private_ad\":[...]}"}]}
#include <string>
#include <vector>

#include "puzzle/rules/Board.h"

namespace puzzle {

struct PackLevel {
    std::string blocks;
    std::string hints;
};

struct Pack {
    int id = 0;
    std::string name;
    int starRequest = 1;
    std::string banner;
    std::vector<PackLevel> levels;
};

// Reads a pack file's text; false with the reason when it is not one.
bool ParsePack(const std::string& text, Pack& out, std::string& error);
std::string WritePack(const Pack& pack);

// A level's measures: its shortest solution and the states a search from
// its start reaches.
struct LevelGrade {
    int moves = 0;
    size_t states = 0;
};

// Checks one level fully: both texts readable, the level sound
// (CheckLevel), its hint script a legal solution and no longer than the
// shortest one. "" when good, else why.
std::string ValidateLevel(const PackLevel& level, LevelGrade* grade = nullptr);

// Checks every level in order and stops at the first bad one: "" when all
// are good, else "level N: why" (N 1-based).
std::string ValidatePack(const Pack& pack, std::vector<LevelGrade>* grades = nullptr);

}  // namespace puzzle
