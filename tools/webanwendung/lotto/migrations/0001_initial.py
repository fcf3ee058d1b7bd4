from django.db import migrations, models


class Migration(migrations.Migration):
    initial = True
    dependencies = []
    operations = [
        migrations.CreateModel(
            name="Tipp",
            fields=[
                ("id", models.AutoField(auto_created=True, primary_key=True, serialize=False, verbose_name="ID")),
                ("name", models.CharField(max_length=40)),
                ("spiel", models.CharField(choices=[("sa", "Samstag"), ("mi", "Mittwoch")], max_length=2)),
                ("aktiv", models.BooleanField(default=False)),
                ("datum", models.DateField()),
            ],
        ),
    ]
