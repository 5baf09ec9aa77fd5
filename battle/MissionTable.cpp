// SPDX-License-Identifier: MIT
#include "battle/MissionTable.h"

#include <algorithm>

namespace battle {

const MissionRow& missionRow(int m) {
    const MissionRow* row = &kMissionTable[0];
    for (const MissionRow& r : kMissionTable) {
        if (m >= r.firstMission) {
            row = &r;
        }
    }
    return *row;
}

MissionNumbers missionNumbers(int m, MissionStart start) {
    const MissionRow& row = missionRow(m);
    const Linear& seconds =
        start == MissionStart::SetUp ? row.secondsAtSetUp : row.secondsAfterBossKill;
    return {row.killTarget.at(m), row.monsterCount, seconds.at(m)};
}

float bossHealth(int m) {
    int rate = kBossHealthTable[0].perMission;
    for (const BossHealthRow& r : kBossHealthTable) {
        if (m >= r.firstMission) {
            rate = r.perMission;
        }
    }
    // Past the cap the product would only overflow: a mission that far keeps the cap.
    if (m > kBossHealthCap / rate) {
        return static_cast<float>(kBossHealthCap);
    }
    return static_cast<float>(std::min(rate * m, kBossHealthCap));
}

}  // namespace battle
