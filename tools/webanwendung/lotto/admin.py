from django.contrib import admin

from .models import Tipp

admin.site.register(Tipp)
