"""The four campuses, as designed.

A campus is a grid of cells, drawn as rows of words from north (top of the list) to south. Each cell is
8 x 8 world units: the building stands in its northern 6 units and its door opens south onto the walk
that runs along the row. An avenue runs north-south along the west edge from the gate (bottom left of
the screen), joining every row's walk; the fountain square sits at the gate.

Words: classN (classroom build slot N), liveN (dormitory N), shopN (shop build slot N), hall (the
entrance hall with the reception desks), cloth (changing room), canteen, office, library, special (the
special shop), train (training ground), promoteN (promotion station N), fountain, wish (wish house), tree (magic
tree), autosell (vending machine), lawn, pines, flowers, pond. "-" is an empty lawn cell.

`opened`: the classrooms a new chapter's records hold open (chapters 2 and 3 start on a marker: chapter 2's
opening builds its first classroom, chapter 3's is free); the other plots show their plot, and the game
puts the marker on the one that waits.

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
        "opened": 1,
        "root": "ground",
        "plates": {
            "ground1": ["class1", "class2"], "ground2": ["class3", "class4"],
            "ground3": ["class5", "class6"], "ground4": ["class7", "class8"],
        },
        "camera": {"look": "class1", "size": 14},
        "theme": {"grass": "#8fd16a", "lawn": "#7fc45c", "path": "#eadcb8", "edge": "#d6c59c", "sky": "#8fc873",
                  "trees": ["Pine_1", "Pine_2", "Pine_3", "Pine_Pink", "Tree_Round"]},
    },
    2: {
        "title": "Twin Terraces",
        "grid": [
            "pines   library  office   wish     tree     pines",
            "live3   class4   class5   shop3    shop4    pines",
            "live2   class1   class2   class3   shop1    shop2",
            "live1   hall     canteen  special     train    autosell",
            "fountain cloth   promote1 promote2 flowers  pond",
        ],
        "desks": 2,
        "opened": 0,
        "root": "ground_scence2",
        "plates": {
            "g1": ["class1"], "g2": ["class2"], "g3": ["class3", "canteen"], "g4": ["library"],
            "g5": ["class4"], "g6": ["class5", "shop3", "shop4"], "g7": ["special", "train"],
        },
        "camera": {"look": "class2", "size": 14},
        "theme": {"grass": "#92cf6e", "lawn": "#a3d97e", "path": "#dcd6e6", "edge": "#bdb4cf", "sky": "#9bd27c",
                  "trees": ["Tree_Round", "Tree_Pink", "Pine_2", "Tree_Pink", "Bush"]},
    },
    3: {
        "title": "Lantern Hollow",
        "grid": [
            "pines   library  office   wish     tree     pines    pines",
            "live3   class5   class6   class7   shop3    shop4    live5",
            "live2   class1   class2   class3   class4   shop1    live4",
            "live1   hall     cloth    canteen  special     shop2    train",
            "fountain lawn    promote1 promote2 autosell flowers  pond",
        ],
        "desks": 2,
        "opened": 0,
        "root": "ground_scence3",
        "plates": {
            "g1": ["class1"], "g2": ["class2"], "g3": ["class3"], "g4": ["class4"],
            "g5": ["class5", "live4", "live5"], "g6": ["class6"], "g7": ["class7", "shop3", "shop4"],
        },
        "camera": {"look": "class2", "size": 15},
        "theme": {"grass": "#a9c95c", "lawn": "#b8d46c", "path": "#ecd2a4", "edge": "#d3b07a", "sky": "#b7cf6a",
                  "trees": ["Tree_Autumn", "Tree_Gold", "Pine_3", "Tree_Autumn", "Pine_Pink"]},
    },
    4: {
        "title": "Skyreach Spires",
        "grid": [
            "pines   pines    library  office   wish     tree     pines   pines",
            "pines   class5   class6   flowers  pines    pines    flowers pines",
            "flowers class1   class2   class3   class4   shop1    shop2   flowers",
            "pines   hall     lawn     flowers  train    autosell flowers pond",
            "fountain lawn    promote1 promote2 lawn     flowers  fountain2 pines",
        ],
        "desks": 1,
        "opened": 1,
        "root": "ground_scence4",
        "plates": {
            "g1": ["class1"], "g2": ["class2"], "g3": ["class3"], "g4": ["class4"],
            "g5": ["class5", "class6"], "g6": ["shop4", "shop5"],
        },
        "camera": {"look": "class2", "size": 16},
        "theme": {"grass": "#9fd6a0", "lawn": "#b4e2b2", "path": "#e6ecf5", "edge": "#b9c6dc", "sky": "#7fb6e8",
                  "trees": ["Pine_Snow", "Pine_Snow", "Pine_1", "Tree_Frost", "Pine_Snow"]},
    },
}
