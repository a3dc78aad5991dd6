"""The four campuses, as designed.

A campus is a grid of cells, drawn as rows of words from north (top of the list) to south. Each cell is
8 x 8 world units: the building stands in its northern 6 units and its door opens south onto the walk
that runs along the row. An avenue runs north-south along the west edge from the gate (bottom left of
the screen), joining every row's walk; the fountain square sits at the gate.

Words: classN (classroom build slot N), liveN (dormitory N), shopN (shop build slot N), hall (the
entrance hall with the reception desks), cloth (changing room), canteen, office, library, spec (special
shop), train (training ground), promoteN (promotion station N), fountain, wish (wish house), tree (magic
tree), autosell (vending machine), lawn, pines, flowers, pond. "-" is an empty lawn cell.

`pieces` names the map pieces that show and hide as the school grows: a plate covers the cells of the
listed words; a wall (a hedge) runs along the plate's north edge; a group holds further pieces.
"""

CHAPTERS = {
    1: {
        "title": "Quillmere Green",
        "grid": [
            "pines   office  wish     tree     pines    pines",
            "live3   class5  class6   class7   class8   live6",
            "live2   class1  class2   class3   class4   live5",
            "live1   hall    cloth    canteen  autosell live4",
            "fountain lawn   promote1 promote2 flowers  pines",
        ],
        "desks": 3,
        "root": "ground",
        "plates": {
            "ground1": ["class1", "class2"], "ground2": ["class3", "class4"],
            "ground3": ["class5", "class6"], "ground4": ["class7", "class8"],
        },
        "camera": {"look": "class1", "size": 13},
    },
    2: {
        "title": "Twin Terraces",
        "grid": [
            "pines   library  office   wish     tree     pines",
            "live3   class4   class5   shop3    shop4    pines",
            "live2   class1   class2   class3   shop1    shop2",
            "live1   hall     canteen  spec     train    autosell",
            "fountain lawn    promote1 promote2 flowers  pond",
        ],
        "desks": 2,
        "root": "ground_scence2",
        "plates": {
            "g1": ["class1"], "g2": ["class2"], "g3": ["class3", "canteen"], "g4": ["library"],
            "g5": ["class4"], "g6": ["class5", "shop3", "shop4"], "g7": ["spec", "train"],
        },
        "camera": {"look": "class2", "size": 14},
    },
    3: {
        "title": "Lantern Hollow",
        "grid": [
            "pines   library  office   wish     tree     pines    pines",
            "live3   class5   class6   class7   shop3    shop4    live5",
            "live2   class1   class2   class3   class4   shop1    live4",
            "live1   hall     cloth    canteen  spec     shop2    train",
            "fountain lawn    promote1 promote2 autosell flowers  pond",
        ],
        "desks": 2,
        "root": "ground_scence3",
        "plates": {
            "g1": ["class1"], "g2": ["class2"], "g3": ["class3"], "g4": ["class4"],
            "g5": ["class5", "live4", "live5"], "g6": ["class6"], "g7": ["class7", "shop3", "shop4"],
        },
        "camera": {"look": "class2", "size": 15},
    },
    4: {
        "title": "Skyreach Spires",
        "grid": [
            "pines   pines    library  office   wish     tree     pines   pines",
            "pines   class5   class6   class7   class8   shop4    shop5   pines",
            "flowers class1   class2   class3   class4   shop1    shop2   shop3",
            "pines   hall     lawn     flowers  train    autosell flowers pond",
            "fountain lawn    promote1 promote2 lawn     flowers  fountain2 pines",
        ],
        "desks": 1,
        "root": "ground_scence4",
        "plates": {
            "g1": ["class1"], "g2": ["class2"], "g3": ["class3"], "g4": ["class4"],
            "g5": ["class5", "class6"], "g6": ["class7", "class8"],
        },
        "camera": {"look": "class2", "size": 16},
    },
}
