#include "map/CharacterReadings.h"

#include <sstream>
#include <unordered_map>

#include "foundation/NoDestructor.h"

namespace mapkit {

namespace {

struct Readings {
    char32_t character;
    const char* spellings;  // separated by spaces
};

// Only readings that differ in their letters count: tones are not typed. Ü is spelt "u", as the
// transliterator spells it.
constexpr Readings kReadings[] = {
    {U'丁', "ding zheng"},
    {U'万', "wan mo"},
    {U'乐', "le yue"},
    {U'什', "shi shen"},
    {U'会', "hui kuai"},
    {U'传', "chuan zhuan"},
    {U'佛', "fo fu"},
    {U'价', "jia jie"},
    {U'六', "liu lu"},
    {U'刹', "cha sha"},
    {U'区', "qu ou"},
    {U'单', "dan shan chan"},
    {U'南', "nan na"},
    {U'厦', "sha xia"},
    {U'合', "he ge"},
    {U'员', "yuan yun"},
    {U'和', "he huo hu"},
    {U'地', "di de"},
    {U'埔', "pu bu"},
    {U'堡', "bao bu pu"},
    {U'大', "da dai"},
    {U'娜', "na nuo"},
    {U'宛', "wan yuan"},
    {U'属', "shu zhu"},
    {U'屯', "tun zhun"},
    {U'巷', "xiang hang"},
    {U'度', "du duo"},
    {U'强', "qiang jiang"},
    {U'思', "si sai"},
    {U'朝', "chao zhao"},
    {U'术', "shu zhu"},
    // 大栅栏 in Beijing is read "dashilan".
    {U'栅', "zha shan shi"},
    {U'校', "xiao jiao"},
    {U'殷', "yin yan"},
    {U'沈', "shen chen"},
    {U'浜', "bang bin"},
    {U'涌', "yong chong"},
    {U'熟', "shu shou"},
    {U'番', "fan pan"},
    {U'省', "sheng xing"},
    {U'石', "shi dan"},
    {U'约', "yue yao"},
    {U'红', "hong gong"},
    {U'育', "yu yo"},
    {U'色', "se shai"},
    {U'莎', "sha suo"},
    {U'藏', "cang zang"},
    {U'行', "xing hang"},
    {U'角', "jiao jue"},
    {U'解', "jie xie"},
    {U'谷', "gu yu"},
    {U'费', "fei bi"},
    {U'车', "che ju"},
    {U'适', "shi kuo"},
    {U'都', "du dou"},
    {U'重', "zhong chong"},
    {U'钥', "yao yue"},
    {U'长', "chang zhang"},
    {U'陂', "bei po pi"},
    {U'陆', "lu liu"},
    {U'革', "ge ji"},
};

using Table = std::unordered_map<char32_t, std::vector<std::string>>;

Table made() {
    Table table;
    for (const Readings& readings : kReadings) {
        std::istringstream words(readings.spellings);
        auto& spellings = table[readings.character];
        for (std::string spelling; words >> spelling;) {
            spellings.push_back(spelling);
        }
    }
    return table;
}

}  // namespace

// Never destroyed: a map load made on its own thread may first ask for readings after the map
// data's state was made, and that state stops and joins the load only as it goes at exit; a table
// made later than it would be destroyed first, under the load.
const std::vector<std::string>& CharacterReadings::of(char32_t character) {
    static foundation::NoDestructor<const Table> table(made());
    static foundation::NoDestructor<const std::vector<std::string>> none;
    const auto found = table->find(character);
    return found == table->end() ? *none : found->second;
}

}  // namespace mapkit
