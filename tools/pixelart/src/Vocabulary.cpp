// The keys a description may use, and the style words each key accepts.
#include "tools/pixelart/src/Vocabulary.hpp"

namespace pixelart {

// Holds one fixed table from each key to the words it takes, and answers lookups on it. The
// private constructor fills the table, and callers reach it through instance; the other public
// methods are const, so lookups do not alter it. A key has a word list, takes a number, or has an
// empty list without being numeric. Telling the last two apart needs both the word set and
// takesNumber, as the vocabulary command in main.cpp shows.
const Vocabulary& Vocabulary::instance() {
    // Built during the first call and kept until the program ends, so callers may hold on to the
    // returned reference. The language makes this initialisation happen once even when several
    // threads arrive together.
    static const Vocabulary v;
    return v;
}

// The lists go into sets inside a map, so their order here has no effect: all() iterates over keys
// and words in sorted order, and a word typed twice in one list counts once. Words are compared
// exactly, including case.
Vocabulary::Vocabulary() {
    // One list serves both hands: it is copied into right and left below, so a word added here
    // becomes valid for both keys at once. The back key has its own list, and words such as bow,
    // sack and basket have to stand in both.
    const std::set<std::string> items = {
        "sword",  "greatsword", "axe",     "hammer",    "trident",   "spear",    "bow",       "staff",    "wand",
        "torch",  "shield",     "lamp",    "apple",     "mirror",    "key",      "lyre",      "flute",    "scythe",
        "club",   "book",       "cup",     "scroll",    "lantern",   "orb",      "pitchfork", "broom",    "sack",
        "candle", "cane",       "sceptre", "fan",       "caduceus",  "bolt",     "net",       "harp",     "quill",
        "rose",   "basket",     "watch",   "rod",       "umbrella",  "gourd",    "peach",     "mallet",   "fish",
        "whip",   "hourglass",  "tongs",   "jar",       "spindle",   "slipper",  "horn",      "chain",    "birch",
        "dagger", "rapier",     "lance",   "pistol",    "flag",      "pipe",     "bone",      "talisman", "coin",
        "crook",  "flail",      "ankh",    "khopesh",   "bottle",    "egg",      "ring",      "wheel",    "seal",
        "pan",    "heart",      "skull",   "lightning", "boomerang", "crossbow", "pole",      "teapot",   "cards",
        "sickle", "anvil",      "mask",    "leaf",      "feather",   "box",      "pouch",     "compass",  "flower",
        "pumpkin"};
    // A word is valid only under the keys that list it: hunch stands under build and again under
    // feature, and legs is a word of lower as well as a key. An empty set still registers its key,
    // so knowsKey("coat") is true while accepts("coat", ...) is false for every word. Removing
    // such a row would make the key unknown. A new numeric key needs an empty row here and its
    // name in takesNumber.
    words_ = {
        {"form", {"humanoid", "beast", "serpent", "bird", "sea", "spider", "head"}},
        {"build", {"slim", "normal", "broad", "giant", "small", "fat", "hunch", "child"}},
        {"skin", {"metal"}},
        {"top", {"tunic",  "shirt",  "armor",  "robe",     "coat",     "suit",     "toga",   "rags", "bare",
                 "vest",   "kimono", "mail",   "fur",      "bandages", "bones",    "dress",  "gown", "jacket",
                 "leaves", "apron",  "sailor", "overalls", "icing",    "feathers", "scales", "plate"}},
        {"lower",
         {"legs", "robe", "dress", "gown", "mermaid", "serpent", "horse", "ghost", "oneleg", "pegleg", "goat", "kilt",
          "shorts", "bones", "bird", "none", "cloud"}},
        {"belt", {"sash", "belt", "rope"}},
        {"head",
         {"human", "skull", "bull",  "jackal",  "falcon",   "ibis",   "cat",    "lion",   "wolf",   "croc",  "scarab",
          "fox",   "bear",  "boar",  "pumpkin", "none",     "rabbit", "monkey", "goat",   "tanuki", "horse", "frog",
          "mouse", "duck",  "tiger", "raven",   "umbrella", "dog",    "hippo",  "lizard", "oldman"}},
        {"hair", {"short", "long",   "bun", "braids",   "ponytail", "spiky",  "bald",   "curly",    "wild",  "snakes",
                  "flame", "mohawk", "bob", "verylong", "topknot",  "leaves", "fringe", "pigtails", "slick", "mane"}},
        {"beard", {"short", "long", "pointed", "moustache", "goatee", "full", "forked", "stubble", "whiskers"}},
        {"hat", {"helmet",  "winged",    "horned", "crested",  "knight",  "crown",       "tiara",    "laurel",
                 "hood",    "witch",     "tophat", "tricorn",  "plumed",  "cap",         "turban",   "fez",
                 "wizard",  "nemes",     "bonnet", "scarf",    "bandana", "kasa",        "pointed",  "deerstalker",
                 "flowers", "veil",      "jester", "band",     "qing",    "dish",        "atef",     "pschent",
                 "sundisk", "headdress", "bowler", "nightcap", "hatter",  "kokoshnik",   "crownlet", "bicorne",
                 "conical", "horns",     "halo",   "ushanka",  "beret",   "spangenhelm", "leafy",    "feathers"}},
        {"face",
         {"angry",    "happy",   "closed",    "glow",     "oneeye",  "manyeyes", "fangs",     "grin",   "tusks",
          "longnose", "blush",   "scar",      "stitches", "bolts",   "tongue",   "sad",       "tears",  "wrinkles",
          "eyepatch", "glasses", "monocle",   "talisman", "stripes", "paint",    "mouthless", "hollow", "bignose",
          "smirk",    "wide",    "threeeyes", "freckles", "beak",    "lipstick"}},
        {"mask", {"domino", "full", "bandana", "visor", "veil", "bandage", "skull"}},
        {"cape", {"short", "long", "tattered", "cloak", "shawl"}},
        {"collar", {"high", "ruff", "fur", "scarf", "necklace", "collar", "bowtie", "tie", "cravat"}},
        {"emblem", {"bolt",   "star",    "heart", "sun",    "moon",  "skull",     "eye",     "anchor", "ankh",
                    "circle", "diamond", "spade", "club",   "flame", "snowflake", "cross",   "stripe", "buttons",
                    "lion",   "tree",    "wave",  "flower", "lily",  "scarab",    "feather", "gem"}},
        {"right", items},
        {"left", items},
        {"back", {"quiver", "shell", "sack", "scabbard", "pack", "bow", "drum", "spikes", "basket", "bundle"}},
        {"wings", {"feather", "bat", "insect", "fire", "small", "butterfly"}},
        {"tail",
         {"fox", "cat", "lizard", "devil", "horse", "fish", "scorpion", "snake", "squirrel", "nine", "lion", "rat",
          "bird", "fire", "bushy", "peacock", "rabbit", "spiked", "dragon"}},
        {"horns", {"bull", "ram", "devil", "antler", "goat", "one", "curled", "small", "long"}},
        {"ears", {"pointed", "animal", "long", "round", "bat", "fin", "tall"}},
        {"extra", {"tentacles", "snakes",    "chains", "flames", "sparkles", "snow",      "smoke",  "water",
                   "coins",     "notes",     "leaves", "stars",  "bubbles",  "roots",     "cloud",  "moon",
                   "dogheads",  "web",       "eyes",   "rain",   "ghosts",   "fireflies", "hearts", "petals",
                   "gears",     "lightning", "waves",  "dust",   "crows",    "parrot",    "well",   "shards",
                   "rock",      "ice",       "mist",   "flies",  "bats",     "sun",       "pillar"}},
        {"pose", {"stand", "raise", "spread", "forward", "cast", "fly", "sit", "coil", "rise", "ring"}},
        {"heads", {}},
        {"legs", {}},
        {"arms", {}},
        {"animal", {"horse",      "dog",    "wolf",      "lion",   "tiger",   "cat",     "bear",   "fox",      "tanuki",
                    "bull",       "goat",   "boar",      "lizard", "dragon",  "tapir",   "turtle", "squirrel", "rabbit",
                    "croc",       "hippo",  "raven",     "duck",   "phoenix", "rooster", "owl",    "swan",     "whale",
                    "plesiosaur", "kraken", "whirlpool", "snake",  "monkey",  "deer"}},
        {"coat", {}},
        {"mane", {}},
        {"stripes", {}},
        {"spots", {}},
        {"feature",
         {"hunch", "transparent", "longneck", "bigbelly", "claws", "crest", "saddle", "feathers", "barefoot", "gloves",
          "boots", "muscles", "cracks"}},
    };
}

// Gives false for an unknown key as well as for an unlisted word, so a caller that wants to tell
// the two apart asks knowsKey too. accepts("build", "giant") is true, accepts("hat", "giant") is
// false, and accepts("heads", "3") is false because numbers are not in the sets.
bool Vocabulary::accepts(const std::string& key, const std::string& word) const {
    // operator[] cannot be used here: it would insert an empty entry for an unknown key, and so is
    // not available on a const map.
    auto it = words_.find(key);
    return it != words_.end() && it->second.count(word) != 0;
}

// These names are kept apart from the table and must stay in step with its empty rows for heads,
// legs and arms. The answer says only that a number is expected; parsing it and checking its range
// are left to the caller.
bool Vocabulary::takesNumber(const std::string& key) const { return key == "heads" || key == "legs" || key == "arms"; }

}  // namespace pixelart
