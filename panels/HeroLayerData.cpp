// SPDX-License-Identifier: MIT
// The hero panel's roster data: loading and saving the flags and levels, what the rows show
// for the shown hero, and the top level of a weapon.
#include "common/SaveKeys.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Sprite.h"
#include "panels/HeroLayer.h"

void HeroLayer::buildTables() {
    for (int h = 0; h < roster::kHeroCount; ++h) {
        mHeroNameImage[h] = roster::kHeroNameImage[h];
        for (int w = 0; w < roster::kWeaponCount; ++w) {
            mWeaponNameImage[h][w] = roster::weaponPicture(h, w, roster::WeaponPicture::Name);
            mWeaponImage[h][w] = roster::weaponPicture(h, w, roster::WeaponPicture::Picture);
            mWeaponTextImage[h][w] = roster::weaponPicture(h, w, roster::WeaponPicture::Text);
            mGradeImage[h][w] = roster::gradeImage(h, w);
        }
    }
}

void HeroLayer::loadData() {
    for (int i = 0; i < roster::kHeroCount; ++i) {
        for (int j = 0; j < roster::kWeaponCount; ++j) {
            mWeaponLevel[i][j] = save::heroWeaponLevel(i, j);
        }
    }
    for (int i = 0; i < roster::kHeroCount; ++i) {
        mHeroState[i] = save::heroOwned(i);
    }
}

void HeroLayer::saveData() {
    for (int i = 0; i < roster::kHeroCount; ++i) {
        for (int j = 0; j < roster::kWeaponCount; ++j) {
            save::setHeroWeaponLevel(i, j, mWeaponLevel[i][j]);
        }
    }
    for (int i = 0; i < roster::kHeroCount; ++i) {
        save::setHeroOwned(i, mHeroState[i]);
    }
}

void HeroLayer::showWeapondsData() {
    const int h = mSelectHero;
    for (int r = 0; r < kRows; ++r) {
        const int level = mWeaponLevel[h][r];
        mLevelLabel[r]->setString(std::to_string(level));
        mPercentLabel[r]->setString(std::to_string(level) + "%");
        // At the top level the label keeps the formula's price; Enter shows the top-level tip.
        mPriceLabel[r]->setString(std::to_string(roster::levelPrice(level)));
    }
    mLock->setVisible(!mHeroState[h]);
}

void HeroLayer::showWeapondsType() {
    const int h = mSelectHero;
    for (int r = 0; r < kRows; ++r) {
        mWeaponPicture[r]->setTexture(mWeaponImage[h][r]);
        mWeaponName[r]->setTexture(mWeaponNameImage[h][r]);
        mGrade[r]->setTexture(mGradeImage[h][r]);
        mWeaponText[r]->setTexture(mWeaponTextImage[h][r]);
    }
}

bool HeroLayer::maxLevel() const {
    return roster::isTopLevel(mWeaponLevel[mSelectHero][mSelectRow - 1]);
}

void HeroLayer::clickUpLevel() {
    ++mWeaponLevel[mSelectHero][mSelectRow - 1];
    showWeapondsData();
    saveData();
    loadData();
}
