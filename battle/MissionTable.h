// SPDX-License-Identifier: MIT
#pragma once

namespace battle {

// A number that grows with the mission: perMission * m + plus.
struct Linear {
    int perMission;
    int plus;
    constexpr int at(int m) const { return perMission * m + plus; }
};

// One row of the mission table, valid from `firstMission` up to the next row's first.
struct MissionRow {
    int firstMission;
    Linear killTarget;
    int monsterCount;
    Linear secondsAtSetUp;        // a battle that starts at this mission
    Linear secondsAfterBossKill;  // this mission reached by killing the previous boss
};

// Missions 1 and 2 differ between the two columns: a fresh battle gets 40 s, while mission
// 2 reached through mission 1's boss gets 60 s. Mission 8 gives 145 s either way.
inline constexpr MissionRow kMissionTable[] = {
    {1, {10, 0}, 3, {0, 40}, {0, 60}},   {3, {10, 0}, 5, {5, 65}, {5, 65}},
    {5, {10, 0}, 7, {10, 65}, {10, 65}}, {8, {0, 80}, 7, {10, 65}, {0, 145}},
    {9, {0, 80}, 9, {0, 150}, {0, 150}},
};

// Boss health: rate * m from the row's first mission on, capped.
struct BossHealthRow {
    int firstMission;
    int perMission;
};
inline constexpr BossHealthRow kBossHealthTable[] = {{1, 6}, {4, 12}};
inline constexpr int kBossHealthCap = 500;

enum class MissionStart { SetUp, AfterBossKill };

struct MissionNumbers {
    int killTarget;
    int monsterCount;
    int seconds;
};

// The row for mission m (missions below 1 use the first row).
const MissionRow& missionRow(int m);
MissionNumbers missionNumbers(int m, MissionStart start);
float bossHealth(int m);

}  // namespace battle
