#!/usr/bin/env python3
"""The sample-list checker's rule on hints that name a part of a compound word.

Usage: test_check_words_source.py CHECKER [unittest options]
"""

import importlib.util
import sys
import unittest

source = importlib.util.spec_from_file_location("check_words_source", sys.argv.pop(1))
checker = importlib.util.module_from_spec(source)
source.loader.exec_module(checker)


class CompoundGiveaways(unittest.TestCase):
    def test_parts_named_by_the_hint(self):
        cases = [
            ("Kühlschrank", "Ein kalter Schrank in der Küche.", ["schrank"]),
            ("Hausaufgabe", "Eine Aufgabe, die man zu Hause macht.", ["aufgabe", "hause"]),
            ("Sonnenblume", "Sie dreht sich nach der Sonne.", ["sonne"]),
            ("arc-en-ciel", "Un arc de couleurs dans le ciel.", ["arc", "ciel"]),
            ("girasol", "Una planta que gira hacia el sol.", ["gira", "sol"]),
            ("Hausschuhe", "Bequeme Schuhe.", ["schuhe"]),
        ]
        for word, hint, parts in cases:
            with self.subTest(word=word):
                self.assertEqual(checker.compound_giveaways(word, hint), parts)

    def test_fair_hints_pass(self):
        cases = [
            ("Schwein", "Ein Tier mit einem Ringelschwanz."),   # "ein" alone is no part
            ("Schildkröte", "Sie wäre nie an Bord eines Schiffs."),  # a shared start is no part
            ("Kühlschrank", "Ein kaltes Gerät in der Küche."),
            ("pomme de terre", "Un légume qui pousse sous le sol."),
        ]
        for word, hint in cases:
            with self.subTest(word=word):
                self.assertEqual(checker.compound_giveaways(word, hint), [])

    def test_reported_as_a_problem(self):
        problems = checker.check_definition("Handtuch", "Ein Tuch zum Abtrocknen.", english_forms=False)
        self.assertIn("definition gives away a part of 'Handtuch' as 'tuch'", problems)


if __name__ == "__main__":
    unittest.main()
