from django.db import models


class Tipp(models.Model):
    SPIELE = [("sa", "Samstag"), ("mi", "Mittwoch")]

    name = models.CharField(max_length=40)
    spiel = models.CharField(max_length=2, choices=SPIELE)
    aktiv = models.BooleanField(default=False)
    datum = models.DateField()

    def __str__(self):
        return self.name
