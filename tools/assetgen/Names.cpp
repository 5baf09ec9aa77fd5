// SPDX-License-Identifier: MIT
#include "Names.h"

#include <cstdio>

namespace assetgen {

const char* const kHeroFolder[6] = {"ralen", "kivo", "dostra", "maruk", "pelna", "travo"};
const char* const kHeroPicture[6] = {"ralen", "kivo", "dostra", "maruke", "pelna", "travo"};
const char* const kHeroDisplayName[6] = {"拉伦.",   "基沃.",   "朵丝塔.",
                                         "马鲁克.", "佩尔娜.", "特拉沃."};
const char* const kPieceWord[26] = {
    "jolvo",  "pelna",  "iskarveld", "nesko", "lumaq",  "morvel", "sivok",  "rustam", "elvat",
    "orvane", "travo",  "dostra",    "brimo", "quenli", "hesker", "wexor",  "gorlan", "tolmar",
    "kivo",   "fimbra", "vantor",    "prask", "calvek", "ulvek",  "dunsor", "kerrin"};

namespace {

std::string fmt(const char* f, int a) {
    char b[256];
    std::snprintf(b, sizeof b, f, a);
    return b;
}

std::string fmt2(const char* f, int a, int c) {
    char b[256];
    std::snprintf(b, sizeof b, f, a, c);
    return b;
}

void add(std::vector<NameUse>& v, const char* usedBy, std::initializer_list<const char*> names) {
    for (const char* n : names)
        v.push_back({n, usedBy});
}

void range(std::vector<NameUse>& v, const char* usedBy, const char* f, int from, int to) {
    for (int i = from; i <= to; ++i)
        v.push_back({fmt(f, i), usedBy});
}

void range2(std::vector<NameUse>& v, const char* usedBy, const char* f, int from, int to) {
    for (int i = from; i <= to; ++i)
        v.push_back({fmt2(f, i, i), usedBy});
}

}  // namespace

std::vector<NameUse> gameNames() {
    std::vector<NameUse> v;
    const char* battle = "battle screen";
    add(v, battle,
        {"B.plist",
         "B/sheji2.csb",
         "translucent.png",
         "gamescene/gameframe.png",
         "gameyellownumber.fnt",
         "gamescene/countdownicon.png",
         "countdownnumber.fnt",
         "gamescene/autoattack.png",
         "gamescene/repairicon.png",
         "bluenumber.fnt",
         "gamescene/bossbarbg.png",
         "gamescene/bossbar.png",
         "gamescene/barbg.png",
         "gamescene/greenbar.png",
         "gamescene/redbar.png",
         "gamescene/damageicon.png",
         "rennumber1.fnt",
         "gamescene/upicon.png",
         "gamescene/okicon.png",
         "gamescene/lefticon.png",
         "gamescene/righticon.png",
         "gamescene/up.png",
         "gamescene/left.png",
         "gamescene/right.png",
         "gamescene/autoattacktip_1.png"});
    range(v, "battle background (changes every 120 s)", "gamescene/gamebg_%d.png", 1, 5);
    for (int h = 0; h < 6; ++h)
        for (int m = 1; m <= 5; ++m) {
            char b[128];
            std::snprintf(b, sizeof b, "%s/%s%d/%s%d.csb", kHeroFolder[h], kHeroFolder[h], m,
                          kHeroFolder[h], m);
            v.push_back({b, "hero line (model 1) and skins (models 2-5); skin preview"});
        }
    range2(v, "monsters", "xiaoguai_%d/xiaoguai_%d.csb", 1, 10);
    add(v, "hero volleys",
        {"ralenzidan/ralenzidan.csb", "kivozidan/kivozidan.csb", "dostrajineng/dostrajineng.csb",
         "travozidan1/travozidan1.csb", "pelnazidan/pelnazidan.csb", "hurtnumber.fnt",
         "doublenumber.fnt", "gamescene/doubleicon.png", "gamescene/goldicon.png"});
    range2(v, "boss fight", "boss_%d/boss_%d.csb", 1, 6);
    add(v, "boss fight", {"xiaojinbi/xiaojinbi.csb", "rednumber.fnt"});
    add(v, "drops and hero offer", {"gamescene/skinframe.png", "gamescene/herojointip.png"});
    add(v, "mission-failed box",
        {"passfailedbox.png", "againbtn.png", "againbtn_1.png", "exitbtn.png", "exitbtn_1.png",
         "exitcase.png", "exitcase_1.png"});
    add(v, "battle exit box", {"continuebtn.png", "continuebtn_1.png"});
    range(v, "battle exit box (a hero not owned yet)", "exitbox_%d_1.png", 0, 5);
    add(v, "buy boxes",
        {"buybox.png", "buybox_1.png", "buybox_4.png", "buybox_5.png", "buycase.png",
         "gamescene/repairtip.png"});
    const char* hub = "hub";
    add(v, hub,
        {"startscene/startbg.png", "startscene/goldplate.png", "dapai/dapai.csb", "kivo/kivo.csb",
         "maruk/maruk.csb", "men1/men1.csb", "men2/men2.csb", "men3/men3.csb", "men4/men4.csb",
         "bg.mp3"});
    for (const char* c : {"gametip", "mainweapontip", "herotip", "skintip"})
        for (int i = 1; i <= 3; ++i)
            v.push_back({std::string("startscene/") + c + "_" + std::to_string(i) + ".png", hub});
    range(v, "hub exit box (a hero not owned yet)", "exitbox_%d.png", 0, 5);
    add(v, "hub exit box",
        {"gotobuybtn.png", "gotobuybtn_1.png", "exitbtn_2.png", "exitbtn_3.png"});
    const char* hp = "hero panel";
    for (int h = 0; h < 6; ++h) {
        v.push_back({std::string("herolayer/") + kHeroPicture[h] + "name.png", hp});
        for (const char* kind : {"zhuangbeiming", "zhuangbei", "zhuangbeizi"})
            for (int w = 1; w <= 3; ++w)
                v.push_back({std::string("herolayer/") + kHeroPicture[h] + kind +
                                 std::to_string(w) + ".png",
                             hp});
    }
    range(v, hp, "herolayer/headicon_%d.png", 1, 6);
    add(v, hp,
        {"herolayer/s.png", "herolayer/a.png", "herolayer/b.png", "herolayer/c.png",
         "herolayer/frame.png", "herolayer/leftarrow.png", "herolayer/rightarrow.png",
         "purplenumber.fnt", "yellownumber.fnt", "herolayer/uplevelicon.png",
         "herolayer/uplevelicon_1.png", "herolayer/smallcase_1.png", "herolayer/smallcase_2.png",
         "herolayer/bigcase_1.png", "herolayer/bigcase_2.png", "herolayer/lock.png",
         "herolayer/maxlevel.png", "unlock.png"});
    const char* wp = "main-weapon panel";
    add(v, wp,
        {"mainweaponlayer/machine.png", "mainweaponlayer/machinebaseicon.png",
         "mainweaponlayer/cabinicon.png", "mainweaponlayer/gunicon.png",
         "mainweaponlayer/barrelicon.png", "mainweaponlayer/magazineicon.png",
         "mainweaponlayer/bluenumber.fnt", "mainweaponlayer/rednumber.fnt",
         "mainweaponlayer/upleveltip.png", "mainweaponlayer/uplevelicon.png",
         "mainweaponlayer/onceuplevelicon.png", "mainweaponlayer/onceuplevelicon_1.png",
         "mainweaponlayer/smallcase_1.png", "mainweaponlayer/smallcase_2.png",
         "mainweaponlayer/bigcase_1.png", "mainweaponlayer/bigcase_2.png",
         "mainweaponlayer/maxlevel_1.png", "mainweaponlayer/maxlevel_2.png",
         "mainweaponlayer/lackframetip.png"});
    range(v, wp, "mainweaponlayer/arrowtip_%d.png", 1, 4);
    const char* sp = "skin panel";
    for (int k = 0; k < 26; ++k)
        for (const char* kind : {"skin", "name", "tip"})
            v.push_back({std::string("skinlayer/") + kPieceWord[k] + kind + ".png", sp});
    for (int h = 0; h < 6; ++h)
        v.push_back({std::string("skinlayer/") + kHeroPicture[h] + "heroname.png", sp});
    add(v, sp,
        {"skinlayer/frame.png", "skinlayer/middleframe.png", "skinlayer/mixicon_1.png",
         "skinlayer/mixicon_2.png", "skinlayer/case_1.png", "skinlayer/case_2.png",
         "skinlayer/uparrowicon.png", "skinlayer/downarrowicon.png", "skinlayer/leftarrowicon.png",
         "skinlayer/rightarrowicon.png", "skinlayer/lock.png", "skinlayer/ishave.png",
         "skinlayer/nothave.png", "skinlayer/mixfailed_1.png", "skinlayer/mixfailed_2.png"});
    const char* title = "title menu";
    range(v, title, "gameloadscene/background-%d.png", 1, 1);
    add(v, title,
        {"gameloadscene/transfiguration_1.png", "gameloadscene/transfiguration_2.png",
         "gameloadscene/shadow.png", "db_sp.jpg", "gameloadscene/starttip.png",
         "gameloadscene/exittip.png", "exitbox.png", "exitcursor.png"});
    range(v, title, "gameloadscene/particle_%d.png", 1, 12);
    range(v, title, "gameloadscene/arrow_%d.png", 1, 2);
    range(v, title, "gameloadscene/fresh_%d.png", 1, 5);
    add(v, "loading covers", {"gameloadlayer/zhandouqian/zhandouqian.csb"});
    range(v, "loading covers", "loadlayer/loadbg-%d.png", 1, 1);
    return v;
}

}  // namespace assetgen
