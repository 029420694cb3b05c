#include "sandbox/modules/street/Population.h"

#include <array>
#include <set>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

constexpr int Surfaces = 7;
/// What a house shows outside besides its body, by the first three digits of the item id: door, window, fence, lamp,
/// plate sign, plant and floor.
constexpr std::array<int, Surfaces> Outsides = {0x415, 0x416, 0x418, 0x419, 0x41a, 0x425, 0x426};
constexpr int HouseBody = 0x417;
/// Population and plates: shared documents.
constexpr char PopulationDoc[] = "population", PlatesDoc[] = "plates";

struct Wording {
    const char *english, *chinese;
};

/// A neighbour's name is one of these followed by one of the next. Each set of twelve of either list stands apart, so
/// that a population that has outgrown the first twelve by twelve names goes on with new words of both.
constexpr int NameSet = 12;
constexpr std::array<Wording, 36> NameStarts = {{
    {"Sunny", "阳光"},  {"Happy", "快乐"},  {"Lucky", "幸运"},  {"Little", "小小"}, {"Fluffy", "毛毛"},
    {"Brave", "勇敢"},  {"Sleepy", "懒懒"}, {"Merry", "开心"},  {"Cosy", "暖暖"},   {"Jolly", "乐乐"},
    {"Misty", "雾雾"},  {"Dotty", "点点"},  {"Rosy", "红红"},   {"Breezy", "微风"}, {"Cheery", "甜甜"},
    {"Snowy", "白白"},  {"Dandy", "帅帅"},  {"Bouncy", "跳跳"}, {"Cuddly", "抱抱"}, {"Frosty", "冰冰"},
    {"Gentle", "柔柔"}, {"Honey", "蜜蜜"},  {"Perky", "萌萌"},  {"Plucky", "壮壮"}, {"Rusty", "棕棕"},
    {"Sandy", "沙沙"},  {"Silky", "丝丝"},  {"Sparky", "闪闪"}, {"Speedy", "飞飞"}, {"Sweet", "香香"},
    {"Tiny", "迷你"},   {"Velvet", "软软"}, {"Whirly", "转转"}, {"Zippy", "快快"},  {"Golden", "金金"},
    {"Starry", "星星"},
}};
constexpr std::array<Wording, 36> NameEnds = {{
    {"Paws", "爪爪"},      {"Tails", "尾巴"},   {"Biscuit", "饼干"},  {"Puddle", "水坑"},   {"Button", "纽扣"},
    {"Whiskers", "胡须"},  {"Pebble", "石子"},  {"Clover", "三叶草"}, {"Muffin", "松饼"},   {"Noodle", "面条"},
    {"Sprout", "豆芽"},    {"Pickle", "泡菜"},  {"Acorn", "橡果"},    {"Bubble", "泡泡"},   {"Cookie", "曲奇"},
    {"Jelly", "果冻"},     {"Marble", "弹珠"},  {"Mitten", "手套"},   {"Pancake", "煎饼"},  {"Peach", "桃子"},
    {"Pudding", "布丁"},   {"Radish", "萝卜"},  {"Ribbon", "丝带"},   {"Rocket", "火箭"},   {"Slipper", "拖鞋"},
    {"Snowflake", "雪花"}, {"Socks", "袜子"},   {"Teacup", "茶杯"},   {"Toffee", "太妃糖"}, {"Tulip", "郁金香"},
    {"Walnut", "核桃"},    {"Wellies", "雨靴"}, {"Pinecone", "松果"}, {"Lantern", "灯笼"},  {"Kite", "风筝"},
    {"Teapot", "茶壶"},
}};
constexpr std::array<Wording, 24> DogNames = {
    {{"Rex", "雷克斯"}, {"Luna", "露娜"},   {"Max", "麦克斯"},    {"Bella", "贝拉"}, {"Charlie", "查理"},
     {"Daisy", "雏菊"}, {"Rocky", "洛奇"},  {"Milo", "米洛"},     {"Ruby", "露比"},  {"Teddy", "泰迪"},
     {"Coco", "可可"},  {"Bailey", "贝利"}, {"Lola", "萝拉"},     {"Buddy", "巴迪"}, {"Nala", "娜拉"},
     {"Toby", "托比"},  {"Rosie", "萝西"},  {"Ziggy", "齐吉"},    {"Maple", "枫叶"}, {"Peanut", "花生"},
     {"Sugar", "糖糖"}, {"Tofu", "豆腐"},   {"Dumpling", "饺子"}, {"Sesame", "芝麻"}}};

/// The things that the population chooses from, read once for a whole settling.
struct Catalogue {
    explicit Catalogue(World& world) {
        for (const Row& item : world.Table("xml/cfg_item")) {
            const std::string& id = item.Text("item_id");
            const int kind = static_cast<int>(KindOf(id));
            if (kind == HouseBody || std::ranges::count(Outsides, kind)) outside[kind].push_back(id);
            // Only what the shop sells has a picture to wear.
            if (TypeOf(id) == ItemType::Cloth && !item.Text("shop_type_sub").empty()) clothes[kind].push_back(id);
        }
        for (const Row& breed : world.Table("xml/cfg_pettype"))
            if (breed.Int("use") == 1) breeds.push_back(breed.Int("petid"));
    }

    std::map<int, std::vector<std::string>> outside, clothes;  ///< by kind; a kind of clothes is a slot
    std::vector<int> breeds;
};

/// The name of the neighbour of that number: within a set of twelve by twelve names, each start comes with each end
/// once; the sets follow one another, and past them all a count tells the names apart.
std::string NumberedName(World& world, int number) {
    constexpr int StartSets = NameStarts.size() / NameSet, EndSets = NameEnds.size() / NameSet;
    constexpr int PerSet = NameSet * NameSet, Names = PerSet * StartSets * EndSets;
    const int inSet = number % PerSet, set = number % Names / PerSet;
    const Wording& start = NameStarts[set % StartSets * NameSet + inSet % NameSet];
    const Wording& end = NameEnds[set / StartSets * NameSet + (inSet / NameSet + inSet * 5) % NameSet];
    const std::string name = world.Worded(fmt::format("{} {}", start.english, end.english).c_str(),
                                          fmt::format("{}{}", start.chinese, end.chinese).c_str());
    return number < Names ? name : fmt::format("{} {}", name, number / Names + 1);
}

/// The name of the neighbour of that number, unless somebody in the world has it already: then the first of the same
/// words counted on that nobody has.
std::string NeighbourName(World& world, int number, std::set<std::string>& taken) {
    const std::string numbered = NumberedName(world, number);
    std::string name = numbered;
    for (int count = 2; taken.contains(name); ++count) name = fmt::format("{} {}", numbered, count);
    taken.insert(name);
    return name;
}

/// Puts one of the choices outside the house. Its expiry is mostly as bought, sometimes soon, and now and then past.
void PlaceOutside(User user, const std::vector<std::string>& choices) {
    World& world = user.world;
    Json& entry = GrantPlaced(user, world.Pick(choices), StreetLocation);
    if (const int roll = world.Random(1, 10); roll == 1)
        entry["expire"] = world.Date(-world.Random(1, 20) * Day);
    else if (roll <= 3)
        entry["expire"] = world.Date(world.Random(3, 60) * Day);
}

/// Every house has a body, and most of the outside too; what is left out shows the standard part.
void BuildHouse(User user, const Catalogue& catalogue) {
    for (const auto& [kind, choices] : catalogue.outside)
        if (kind == HouseBody || user.world.Chance(0.6)) PlaceOutside(user, choices);
}

/// One to three garments of different slots; now and then one whose time is over, which the street leaves off.
void Dress(User owner, const Pet& pet, const Catalogue& catalogue) {
    World& world = owner.world;
    std::vector<const std::vector<std::string>*> slots;
    for (const auto& [slot, garments] : catalogue.clothes) slots.push_back(&garments);
    for (int worn = world.Random(1, 3); worn > 0 && !slots.empty(); --worn) {
        const auto slot = slots.begin() + world.Random(0, static_cast<int>(slots.size()) - 1);
        const Json granted = Grant(owner, world.Pick(**slot));
        slots.erase(slot);
        Json& garment = HeldEntry(owner, granted.begin().key());
        garment["pets_id"] = pet.id;
        if (world.Chance(0.2)) garment["expire"] = world.Date(-world.Random(1, 30) * Day);
    }
}

void KeepDogs(User user, const Catalogue& catalogue) {
    World& world = user.world;
    for (const Pet& puppy : PetsOf(user)) puppy.Remove();  // the unnamed one that every account starts with
    user.Data()["main_pets_id"] = 0;
    for (int dogs = world.Chance(0.4) ? 2 : 1; dogs > 0 && !catalogue.breeds.empty(); --dogs) {
        const Wording name = world.Pick(std::vector(DogNames.begin(), DogNames.end()));
        const Pet pet = AddPet(user, world.Pick(catalogue.breeds), world.Worded(name.english, name.chinese),
                               world.Chance(0.5) ? Male : Female);
        const int level = world.Random(1, 30);
        pet.AddExp(ExpOfLevel(level));
        pet.Data()["birthday"] = world.Date(-level * 6 * Day);
        pet.Fill();
    }
}

User MakeNeighbour(World& world, int id, const std::string& name, const Catalogue& catalogue) {
    const User user = CreateResidentAccount(world, id, name, world.Chance(0.5) ? Male : Female);
    const int level = world.Random(2, 60);
    user.AddExp(ExpOfLevel(level));
    user.Data().update({{"user_popu", level * world.Random(3, 9)}, {"user_care", level * world.Random(5, 12)}});
    KeepDogs(user, catalogue);
    return user;
}

/// A resident has its dogs already.
void Furnish(User user, const Catalogue& catalogue) {
    BuildHouse(user, catalogue);
    for (const Pet& pet : PetsOf(user)) Dress(user, pet, catalogue);
}

std::vector<int> Population(World& world) {
    const Json& doc = world.Doc(PopulationDoc);
    std::vector<int> ids;
    if (doc.contains("ids"))
        for (const Json& id : doc.at("ids")) ids.push_back(id.get<int>());
    return ids;
}

/// Grows the population to `count`.
void MakeNeighbours(World& world, int count) {
    std::vector<int> ids = Population(world);
    if (static_cast<int>(ids.size()) >= count) return;
    const Catalogue catalogue(world);
    std::set<std::string> taken;  // no two people of the world go by one name
    for (const User& user : world.Users()) taken.insert(user.NickName());
    for (int id = ids.empty() ? OfficialUserId : ids.back() + 1; static_cast<int>(ids.size()) < count; ++id) {
        if (id >= FirstPlayerId) RefuseBecause(BadRequest, "the street has no room for more neighbours");
        if (world.FindUser(id)) continue;  // a resident already
        const std::string name = NeighbourName(world, id - OfficialUserId - ResidentCount, taken);
        Furnish(MakeNeighbour(world, id, name, catalogue), catalogue);
        ids.push_back(id);
    }
    world.Doc(PopulationDoc)["ids"] = ids;
}

/// Puts the housed part of the population on the plates from FirstPlate up that no player holds.
void Lay(World& world) {
    Json& doc = world.Doc(PopulationDoc);
    const std::vector<int> ids = Population(world);
    const std::set<int> population(ids.begin(), ids.end());
    Json& plates = world.Doc(PlatesDoc);
    Json players = Json::object();
    for (const auto& [plate, userId] : plates.items())
        if (!population.contains(userId.get<int>())) players[plate] = userId;
    plates = players;

    int plate = FirstPlate;
    for (int index = 0; const int id : ids) {
        int at = 0;
        if (index++ < Int(doc, "housed")) {
            while (plates.contains(std::to_string(plate))) ++plate;
            at = plate++;
            plates[std::to_string(at)] = id;
        }
        world.GetUser(id).Data()["plate"] = at;
    }
    const auto houses = Houses(world);
    if (!houses.empty()) world.ReserveIds("plate", houses.rbegin()->first);
}

}  // namespace

std::map<int, int> Houses(World& world) {
    SettlePopulation(world);
    std::map<int, int> houses;
    for (const auto& [plate, userId] : world.Doc(PlatesDoc).items())
        if (const auto number = ParseLong(plate)) houses[static_cast<int>(*number)] = userId.get<int>();
    return houses;
}

bool IsInPopulation(World& world, int userId) {
    return std::ranges::count(Population(world), userId) > 0;
}

void ReservePlates(World& world) {
    Json& population = world.Doc(PopulationDoc);
    if (population.contains("ids") || population.contains("housed")) return;
    population["housed"] = DefaultPopulation;
    world.ReserveIds("plate", FirstPlate + DefaultPopulation - 1);
}

void SettlePopulation(World& world) {
    if (world.Doc(PopulationDoc).contains("ids")) return;
    Json& plates = world.Doc(PlatesDoc);
    for (const User& user : world.Users())
        if (const int plate = Int(user.Data(), "plate"); !user.IsResident() && plate >= FirstPlate)
            plates[std::to_string(plate)] = user.id;

    const Catalogue catalogue(world);
    std::vector<int> residents;
    for (int id = OfficialUserId; id < OfficialUserId + ResidentCount; ++id) {
        Furnish(world.GetUser(id), catalogue);
        residents.push_back(id);
    }
    Json& population = world.Doc(PopulationDoc);
    population["ids"] = residents;
    MakeNeighbours(world, Int(population, "housed", DefaultPopulation));
    Lay(world);
}

void SetPopulation(World& world, int count) {
    world.Doc(PopulationDoc)["housed"] = count;
    SettlePopulation(world);
    MakeNeighbours(world, count);
    Lay(world);
}

void MoveHouse(User player, int plate) {
    World& world = player.world;
    SettlePopulation(world);
    if (IsInPopulation(world, player.id))
        RefuseBecause(BadRequest, "the population lives in its order: set the size of the population instead");
    Json& plates = world.Doc(PlatesDoc);
    const int before = Int(player.Data(), "plate");
    const int neighbour = Int(plates, std::to_string(plate));
    plates.erase(std::to_string(before));
    if (neighbour != 0 && neighbour != player.id && !IsInPopulation(world, neighbour)) {
        world.GetUser(neighbour).Data()["plate"] = before;
        if (before >= FirstPlate) plates[std::to_string(before)] = neighbour;
    }
    plates[std::to_string(plate)] = player.id;
    player.Data()["plate"] = plate;
    Lay(world);
}

void AddHouse(User player) {
    const int plate = Int(player.Data(), "plate");
    if (player.IsResident() || plate < FirstPlate) return;
    player.world.Doc(PlatesDoc)[std::to_string(plate)] = player.id;
}

}  // namespace sandbox
